#include <ostream>

#include "tools/commands.h"

namespace saltwise {

int RunList(const TArgs&, std::ostream&, std::ostream& err) {
    err << "saltwise-cli list: not available yet\n";
    return 2;
}

}  // namespace saltwise
