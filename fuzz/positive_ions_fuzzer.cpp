// The positive-ion loader, and saltwise-cli check of the same bytes, on
// arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue.h"
#include "fuzz/catalogue_checks.h"
#include "fuzz/loader_fuzzing.h"

namespace {

bool SamePositiveIon(const saltwise::TPositiveIon& a, const saltwise::TPositiveIon& b) {
    return a.Group == b.Group && a.Symbol == b.Symbol && a.Name == b.Name && a.Charges == b.Charges;
}

saltwise::TPositiveIons Parse(std::string_view bytes) {
    return saltwise::ParsePositiveIons(bytes);
}

// The check of saltwise-cli check, keeping nothing for the compounds.
saltwise::TFileReport Check(std::string_view bytes) {
    return saltwise::CheckPositiveIonsText(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    saltwise::fuzz::FuzzLoader<saltwise::TPositiveIons>(
        data, size, Parse, saltwise::fuzz::CheckPositiveIons, SamePositiveIon, Check);
    return 0;
}
