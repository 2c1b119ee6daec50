// The other names a teacher accepts for a compound beside the texts a
// question accepts: the alternate names combined in every way, the other
// names of its negative ion (OtherIonNames), and a binary hydrogen compound
// named as hydrogen and its ion (hydrogen chloride, hydrogen nitride). Each
// stands for the accepted text the note then gives as preferred.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "exercise/hints.h"

namespace saltwise {

// The compared forms (NameForm) of the other names of one accepted text: its
// alternate names (AlternateNames), and it and each of them with any of the
// other ion names of OtherIonNames that fit its words. The text's own form is
// not among them.
std::vector<std::string> OtherNameForms(const std::string& text);

// A compared form with one or more of the other ion names of OtherIonNames
// that fit its words (sodium sulfite -> sodium sulfate(iv)), in every
// combination; none when no row fits.
std::vector<std::string> OtherIonNameForms(const std::string& form);

// Hydrogen with a group A ion other than oxide, named as the compound of the
// two (hydrogen chloride, hydrogen selenide, hydrogen nitride); empty for
// every other pair.
std::string HydrogenCompoundName(const TPositiveIon& positiveIon, const TNegativeIon& negativeIon);

// The accepted text that a name in compared form is another name of: one of
// `accepted` (the first that fits), or the asked compound's name when the
// form is its hydrogen compound name; none when it is no other name.
std::optional<std::string> PreferredNameOf(std::string_view form,
                                           const std::vector<std::string>& accepted,
                                           const TJudgedCompound& asked);

}  // namespace saltwise
