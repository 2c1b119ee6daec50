#include "exercise/about.h"

#include "exercise/version.h"

namespace saltwise {
namespace {

// "1.0 (Qt 6.4.2)", or "1.0" on no platform.
std::string VersionOn(std::string_view platform) {
    std::string text(ProgramVersion);
    if (!platform.empty()) {
        text += " (" + std::string(platform) + ")";
    }
    return text;
}

// The licence and homepage lines, each ending in lineEnd.
std::string LicenceAndHomepage(std::string_view lineEnd) {
    return "Saltwise is free software: GNU GPL version 3 or later (" + std::string(ProgramLicence) +
           ")." + std::string(lineEnd) + "Homepage: " + std::string(ProgramHomepage) +
           std::string(lineEnd);
}

}  // namespace

std::string AboutTitle() {
    return "About \"Saltwise\"";
}

std::string AboutText(std::string_view platform) {
    std::string text =
        "Mineral chemistry:\r\n"
        "Nomenclature of ionic compounds exercise generator.\r\n\r\n"
        "Version " +
        VersionOn(platform) + "\r\n" + LicenceAndHomepage("\r\n");
    text.resize(text.size() - 2);  // no line end after the last line
    return text;
}

std::string VersionText(std::string_view program, std::string_view platform) {
    return std::string(program) + " (Saltwise) " + VersionOn(platform) + "\n" +
           LicenceAndHomepage("\n");
}

}  // namespace saltwise
