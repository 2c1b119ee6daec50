/*
 * Adds only the plus, as std::to_string writes a minus itself.
 */
#include "catalogue/written_charge.h"

namespace saltwise {

std::string WrittenCharge(int64_t charge) {
    return (charge > 0 ? "+" : "") + std::to_string(charge);
}

}  // namespace saltwise
