// The page's own words: the status after an exercise speaks of the page's
// menu, and a number of questions raised by the rule says so.
#include <gtest/gtest.h>

#include <string>

#include "exercise/status_text.h"
#include "web/page_address.h"
#include "web/page_model.h"
#include "web/page_words.h"

namespace saltwise {
namespace {

// Checks the short texts the page words for itself. PageStatusText turns the status after an
// exercise into one that speaks of the page's menu, RaisedQuestionsText explains a number lifted
// to the least of 10, and FirstCheckError picks one line out of a check report.
TEST(PageWords, TheStatusAfterTheEndSpeaksOfThePagesMenu) {
    for (const bool canPractise : {true, false}) {
        const std::string said = PageStatusText(AfterEndText(canPractise));
        EXPECT_NE(said.find("in the menu"), std::string::npos) << said;
        EXPECT_EQ(said.find("File"), std::string::npos) << said;
        EXPECT_EQ(said.find("Practise mistakes") != std::string::npos, canPractise) << said;
    }
    // A status that does not speak of the menu passes through unchanged.
    EXPECT_EQ(PageStatusText("Question 3 of 20"), "Question 3 of 20");
}

TEST(PageWords, ARaisedNumberOfQuestionsSaysSo) {
    // The number is repeated without its leading blank, so " 0" is told as 0. Ten is not raised,
    // and an empty or unreadable entry gets no text, as no number was raised.
    const struct {
        std::string Entry;
        std::string Said;
    } cases[] = {
        {"5", "An exercise has at least 10 questions: 5 became 10."},
        {" 0", "An exercise has at least 10 questions: 0 became 10."},
        {"-3", "An exercise has at least 10 questions: -3 became 10."},
        {"10", ""},
        {"25", ""},
        {"", ""},
        {"five", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RaisedQuestionsText(c.Entry), c.Said) << c.Entry;
    }
    // A link's number gets the same sentence, through the address's Notice.
    EXPECT_EQ(ReadPageAddress("#seed=1&questions=5").Notice,
              "An exercise has at least 10 questions: 5 became 10.");
    EXPECT_EQ(ReadPageAddress("#seed=1&questions=12").Notice, "");
}

// The warning ahead of the errors is passed over, and the second error is left out. The summary
// line also holds the word "errors" but must not be taken for one, as the report with 0 errors
// shows.
TEST(PageWords, TheFirstErrorOfACheckReportIsItsFirstErrorLine) {
    EXPECT_EQ(FirstCheckError("a.txt:3: warning: w\nb.txt:2: error: e1\nb.txt:4: error: e2\n"
                              "checked ...: 2 errors, 1 warning\n"),
              "b.txt:2: error: e1");
    EXPECT_EQ(FirstCheckError("a.txt:3: warning: w\nchecked ...: 0 errors, 1 warning\n"), "");
}

}  // namespace
}  // namespace saltwise
