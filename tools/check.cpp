#include <ostream>

#include "tools/commands.h"

namespace saltwise {

int RunCheck(const TArgs&, std::ostream&, std::ostream& err) {
    err << "saltwise-cli check: not available yet\n";
    return 2;
}

}  // namespace saltwise
