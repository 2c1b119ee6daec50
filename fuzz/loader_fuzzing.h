// The common run of both loader targets: parse the bytes, check what came out,
// and check that the same bytes with CR LF line ends give the same outcome.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/errors.h"
#include "fuzz/checks.h"

namespace saltwise::fuzz {

// A load either gives a list or fails with a message.
template <typename TList>
struct TLoadOutcome {
    TList List;
    bool Failed = false;
    std::string Message;
};

// The message of a conversion error: the converted text in double quotes. The
// loaders convert pieces of at most two bytes. what() is a C string, so a NUL
// byte in the converted text ends the message early.
inline void CheckConversionMessage(const std::string& message) {
    constexpr std::string_view suffix = "\" is an invalid integer";
    Require(message.starts_with('"'), "conversion error message does not begin with a quote");
    if (message.size() > 3) {
        Require(message.ends_with(suffix) && message.size() - suffix.size() - 1 <= 2,
                "conversion error message is not \"<text>\" is an invalid integer "
                "with a text of at most two bytes");
    }
}

template <typename TList, typename TParse>
TLoadOutcome<TList> Load(TParse parse, std::string_view bytes) {
    TLoadOutcome<TList> outcome;
    try {
        outcome.List = parse(bytes);
    } catch (const TConvertError& error) {
        outcome.Failed = true;
        outcome.Message = error.what();
        CheckConversionMessage(outcome.Message);
        Require(error.LineNumber() >= 1, "conversion error without its line number");
    } catch (const TRunTimeError&) {
        Require(false, "parsing bytes in memory raised an error other than a conversion error");
    }
    return outcome;
}

// Parses the fuzz bytes, checks every record, and parses them again with CR LF
// line ends: the entries (or the message) must not change.
template <typename TList, typename TParse, typename TCheck, typename TSame>
void FuzzLoader(const uint8_t* data, size_t size, TParse parse, TCheck check, TSame same) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TLoadOutcome<TList> outcome = Load<TList>(parse, bytes);
    check(outcome.List);
    Require(!outcome.Failed || outcome.List.empty(), "a failed load returned entries");

    const TLoadOutcome<TList> crlf = Load<TList>(parse, WithCrLf(bytes));
    Require(crlf.Failed == outcome.Failed && crlf.Message == outcome.Message,
            "CR LF line ends change whether or how the load fails");
    Require(crlf.List.size() == outcome.List.size(),
            "CR LF line ends change the number of entries");
    for (size_t i = 0; i < outcome.List.size(); ++i) {
        Require(same(crlf.List[i], outcome.List[i]), "CR LF line ends change an entry");
    }
}

}  // namespace saltwise::fuzz
