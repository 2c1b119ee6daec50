// The negative-ion loader, and saltwise-cli check of the same bytes, on
// arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue.h"
#include "fuzz/catalogue_checks.h"
#include "fuzz/loader_fuzzing.h"

namespace {

bool SameNegativeIon(const saltwise::TNegativeIon& a, const saltwise::TNegativeIon& b) {
    return a.Group == b.Group && a.Symbol == b.Symbol && a.Name == b.Name && a.Charge == b.Charge &&
           a.MaxH == b.MaxH;
}

saltwise::TNegativeIons Parse(std::string_view bytes) {
    return saltwise::ParseNegativeIons(bytes);
}

// The check of saltwise-cli check, keeping nothing for the compounds.
saltwise::TFileReport Check(std::string_view bytes) {
    return saltwise::CheckNegativeIonsText(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    saltwise::fuzz::FuzzLoader<saltwise::TNegativeIons>(
        data, size, Parse, saltwise::fuzz::CheckNegativeIons, SameNegativeIon, Check);
    return 0;
}
