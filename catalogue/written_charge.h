// A charge as the catalogue files and exclusions.txt write it, which is how
// saltwise-cli check quotes one back to the teacher.
#pragma once

#include <cstdint>
#include <string>

namespace saltwise {

// The charge with an ASCII sign before its digits: +2, -1; 0 for none.
std::string WrittenCharge(int64_t charge);

}  // namespace saltwise
