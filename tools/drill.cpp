#include <istream>
#include <ostream>

#include "tools/commands.h"

namespace saltwise {

int RunDrill(const TArgs&, std::istream&, std::ostream&, std::ostream& err) {
    err << "saltwise-cli drill: not available yet\n";
    return 2;
}

}  // namespace saltwise
