// Expecting an error of the catalogue library: a file that cannot be read, or
// a text that is no integer, in a catalogue line or on its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalogue/errors.h"

namespace saltwise::test {

// Runs `call`, expects it to raise an error of type TError whose message is
// `message`, and returns the error so that the test can check where it arose.
// When none is raised the test fails and an error without message or location
// comes back; an error of another type leaves the test as a failure of its own.
template <typename TError, typename TCall>
TError ExpectError(TCall&& call, const std::string& message) {
    try {
        std::forward<TCall>(call)();
    } catch (const TError& error) {
        EXPECT_EQ(error.what(), message);
        return error;
    }
    ADD_FAILURE() << "no error was raised; expected: " << message;
    return TError("");
}

// ExpectError for a conversion error.
template <typename TCall>
TConvertError ExpectConvertError(TCall&& call, const std::string& message) {
    return ExpectError<TConvertError>(std::forward<TCall>(call), message);
}

}  // namespace saltwise::test
