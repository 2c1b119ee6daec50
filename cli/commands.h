// The subcommands of saltwise-cli. Each takes the arguments after its own name
// and returns the process exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace saltwise {

using TArgs = std::vector<std::string>;

// saltwise-cli list: every compound the catalogues can produce, tab-separated.
int RunList(const TArgs& args, std::ostream& out, std::ostream& err);
// saltwise-cli check: every broken catalogue rule as "file:line: message".
int RunCheck(const TArgs& args, std::ostream& out, std::ostream& err);
// saltwise-cli drill: the exercise on a terminal.
int RunDrill(const TArgs& args, std::istream& in, std::ostream& out, std::ostream& err);
// saltwise-cli progress: the learner's history as a table, or forgotten.
int RunProgress(const TArgs& args, std::ostream& out, std::ostream& err);
// saltwise-cli worksheet: a seeded sheet of questions and its answer key.
int RunWorksheet(const TArgs& args, std::ostream& out, std::ostream& err);

}  // namespace saltwise
