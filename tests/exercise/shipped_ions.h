// The catalogues of data/, read once, for the tests that judge answers on the
// ions a learner meets in the shipped program.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "tests/data/shipped_data.h"

namespace saltwise::test {

struct TShippedIons {
    TPositiveIons PositiveIons;
    TNegativeIons NegativeIons;
};

inline const TShippedIons& ShippedIons() {
    static const TShippedIons ions{
        LoadPositiveIons(std::string(ShippedDataFolder) + "/anions.txt"),
        LoadNegativeIons(std::string(ShippedDataFolder) + "/cations.txt")};
    return ions;
}

}  // namespace saltwise::test
