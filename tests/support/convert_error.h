// Expecting a conversion error: a text that is no integer, in a catalogue line
// or on its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalogue/errors.h"

namespace saltwise::test {

// Runs `call`, expects it to raise a conversion error whose message is
// `message`, and returns the error so that the test can check where it arose.
// When none is raised the test fails and an error without message or location
// comes back.
template <typename TCall>
TConvertError ExpectConvertError(TCall&& call, const std::string& message) {
    try {
        std::forward<TCall>(call)();
    } catch (const TConvertError& error) {
        EXPECT_EQ(error.what(), message);
        return error;
    }
    ADD_FAILURE() << "no conversion error was raised; expected: " << message;
    return TConvertError("");
}

}  // namespace saltwise::test
