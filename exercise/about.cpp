#include "exercise/about.h"

#include "exercise/version.h"

namespace saltwise {

std::string AboutTitle() {
    return "About \"Saltwise\"";
}

std::string AboutText(std::string_view platform) {
    return "Mineral chemistry:\r\n"
           "Nomenclature of ionic compounds exercise generator.\r\n\r\n"
           "Version " +
           std::string(ProgramVersion) + " (" + std::string(platform) + ")";
}

}  // namespace saltwise
