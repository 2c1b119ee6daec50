// The groups of a catalogue as its header lines give them: "* M Metals with
// one charge" is group M, titled "Metals with one charge".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// One group of a catalogue.
struct TIonGroup {
    char Letter = ' ';  // the byte in column 3 of its header line
    std::string Title;  // the rest of the header line after column 3, trimmed
};

using TIonGroups = std::vector<TIonGroup>;

// The groups of catalogue bytes, in the order of their first header lines;
// a letter given again keeps its first title, and a header line that ends
// before column 3, or has a blank there, gives no group.
TIonGroups ReadIonGroups(std::string_view bytes);

// The group of a letter among groups; nullptr when none has it.
const TIonGroup* FindIonGroup(const TIonGroups& groups, char letter);

}  // namespace saltwise
