// The negative-ion loader, and saltwise-cli check of the same bytes, on
// arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "catalogue/catalogue.h"
#include "fuzz/catalogue_checks.h"
#include "fuzz/loader_fuzzing.h"

namespace {

bool SameCation(const saltwise::TCation& a, const saltwise::TCation& b) {
    return a.Group == b.Group && a.Symbol == b.Symbol && a.Name == b.Name && a.Charge == b.Charge &&
           a.MaxH == b.MaxH;
}

saltwise::TCations Parse(std::string_view bytes) {
    return saltwise::ParseCations(bytes);
}

// The check of saltwise-cli check, keeping nothing for the compounds.
saltwise::TFileReport Check(std::string_view bytes) {
    return saltwise::CheckCationsText(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    saltwise::fuzz::FuzzLoader<saltwise::TCations>(data, size, Parse, saltwise::fuzz::CheckCations,
                                                   SameCation, Check);
    return 0;
}
