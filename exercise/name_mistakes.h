// Slips in a typed name that keep it from reading as ions of the catalogues,
// each found and mended on its own: a misspelt word, an element named for its
// ion, ammonia for ammonium, Greek counts, the ions the wrong way round. The
// hints mend an answer slip by slip and judge what is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "exercise/hint_class.h"
#include "exercise/hints.h"
#include "exercise/name_words.h"
#include "exercise/reading.h"

namespace saltwise {

// A slip found in a name: what kind it is, what the hint says of it, and the
// name in its compared form with the slip mended.
struct TNameMend {
    THintClass Class;
    std::string Note;
    std::string Form;
};

// Words that are no known word but near one: flouride is spelt fluoride.
std::optional<TNameMend> MendSpelling(std::string_view form, const TNameWords& words);

// An element's name where its ion's belongs: potassium iodine.
std::optional<TNameMend> MendElementForIon(std::string_view form, const TNameWords& words);

// The molecule ammonia named for the ion ammonium: ammonia iodide.
std::optional<TNameMend> MendAmmonia(std::string_view form, const TNameWords& words);

// Greek counts before ion names: dirubidium sulfate, iron trichloride.
std::optional<TNameMend> MendGreekCounts(std::string_view form, const TNameWords& words);

// The negative ion named before the positive one: fluoride lithium.
std::optional<TNameMend> MendOrder(std::string_view form, const TNameReader& reader);

// A negative ion of the other ions' table named after the compound's own
// positive ion: "bromite would be BrO₂⁻; this compound has bromate, BrO₃⁻";
// or its acid named for an acid: "bromous acid would be HBrO₂, from bromite,
// BrO₂⁻; ...". Nothing when the name is not of that shape, or names the
// compound's own ion.
std::optional<THint> OtherIonInName(std::string_view form, const TJudgedCompound& asked);

}  // namespace saltwise
