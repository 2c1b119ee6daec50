// What a load gave, as one comparable text: the number of entries, or the kind
// of error and its message.
#pragma once

#include <string>

#include "catalogue/errors.h"

namespace saltwise::test {

template <typename TLoad>
std::string LoadOutcome(TLoad load) {
    try {
        return "loaded " + std::to_string(load().size());
    } catch (const TInOutError& error) {
        return std::string("input/output error: ") + error.what();
    } catch (const TConvertError& error) {
        return std::string("conversion error: ") + error.what();
    }
}

}  // namespace saltwise::test
