// The positive-ion loader, and saltwise-cli check of the same bytes, on
// arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue.h"
#include "fuzz/catalogue_checks.h"
#include "fuzz/loader_fuzzing.h"

namespace {

bool SameAnion(const saltwise::TAnion& a, const saltwise::TAnion& b) {
    return a.Group == b.Group && a.Symbol == b.Symbol && a.Name == b.Name && a.Charges == b.Charges;
}

saltwise::TAnions Parse(std::string_view bytes) {
    return saltwise::ParseAnions(bytes);
}

// The check of saltwise-cli check, keeping nothing for the compounds.
saltwise::TFileReport Check(std::string_view bytes) {
    return saltwise::CheckAnionsText(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    saltwise::fuzz::FuzzLoader<saltwise::TAnions>(data, size, Parse, saltwise::fuzz::CheckAnions,
                                                  SameAnion, Check);
    return 0;
}
