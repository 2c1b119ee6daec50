// How the page calls into the engine: every call the page's JavaScript makes
// runs through PageCall, so that a failure anywhere in it (running out of
// memory while the opened files are copied, a size past what memory holds, any
// other error) reaches the page as a message in the engine's words, never as a
// bare exception.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "catalogue/load_failure.h"

namespace saltwise {

// Runs call and returns what it returns. When it throws a std::exception
// (std::bad_alloc and std::length_error among them), returns what onFailure
// returns for the message FailureText gives, with fileName as it stands at
// the failure: the call may name each file in turn as it reads it. The call
// itself keeps the page's state as it was when it fails.
template <typename TCall, typename TOnFailure>
auto PageCall(TCall&& call, TOnFailure&& onFailure, const std::string& fileName = {})
    -> decltype(call()) {
    try {
        return std::forward<TCall>(call)();
    } catch (const std::exception& error) {
        return std::forward<TOnFailure>(onFailure)(FailureText(error, fileName));
    }
}

}  // namespace saltwise
