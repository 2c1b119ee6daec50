// What the program says of itself in the About box and for --version.
#include "exercise/about.h"

#include <gtest/gtest.h>

namespace saltwise {
namespace {

// The whole text is compared, so a new version number or licence line has to be changed here too.
// Lines end in CR LF, unlike those of VersionText.
TEST(About, TextGivesWhatSaltwiseIsItsVersionLicenceAndHomepage) {
    EXPECT_EQ(AboutTitle(), "About \"Saltwise\"");
    EXPECT_EQ(AboutText("Qt 6.4.2"),
              "Mineral chemistry:\r\n"
              "Nomenclature of ionic compounds exercise generator.\r\n"
              "\r\n"
              "Version 1.1 (Qt 6.4.2)\r\n"
              "Saltwise is free software: GNU GPL version 3 or later (GPL-3.0-or-later).\r\n"
              "Homepage: https://saltwise.org/");
}

// The second argument goes in brackets after the version number. When it is empty, the brackets
// and the blank before them are dropped as well.
TEST(About, VersionTextNamesTheProgramAndWhatItRunsOnWhereThereIsSomething) {
    const std::string tail =
        "Saltwise is free software: GNU GPL version 3 or later (GPL-3.0-or-later).\n"
        "Homepage: https://saltwise.org/\n";
    EXPECT_EQ(VersionText("saltwise", "Qt 6.4.2"), "saltwise (Saltwise) 1.1 (Qt 6.4.2)\n" + tail);
    EXPECT_EQ(VersionText("saltwise-cli", ""), "saltwise-cli (Saltwise) 1.1\n" + tail);
}

}  // namespace
}  // namespace saltwise
