// The page's own words where the engine's speak of the window: its menu
// instead of the File and Options menus, its status line instead of a status
// bar, and a number of questions raised by the rule said so.
#pragma once

#include <string>
#include <string_view>

namespace saltwise {

// A status text as the page says it: what to do after the end of an
// exercise in the page's menu; any other text as it is.
std::string PageStatusText(const std::string& text);

// What the page says when an entered number of questions is raised to the
// fewest an exercise has: "An exercise has at least 10 questions: 5 became
// 10."; "" for an entry the rule leaves as it is or that is no number.
std::string RaisedQuestionsText(std::string_view entry);

}  // namespace saltwise
