// The common run of both loader targets: parse the bytes, check what came out,
// check that the same bytes with CR LF line ends give the same outcome, and
// check that saltwise-cli check reads the bytes as the loader does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/check_report.h"
#include "catalogue/errors.h"
#include "fuzz/checks.h"

namespace saltwise::fuzz {

// A load either gives a list or fails with a message.
template <typename TList>
struct TLoadOutcome {
    TList List;
    bool Failed = false;
    std::string Message;
    int64_t Line = 0;  // the line of the failure
};

// The message of a conversion error: the converted text in double quotes, as
// the display rule shows it. The loaders convert pieces of at most two bytes,
// each shown as itself or as U+FFFD (three bytes).
inline void CheckConversionMessage(const std::string& message) {
    constexpr std::string_view suffix = "\" is an invalid integer";
    constexpr std::size_t LongestShownPiece = 6;
    Require(message.starts_with('"'), "conversion error message does not begin with a quote");
    Require(message.ends_with(suffix) && message.size() - suffix.size() - 1 <= LongestShownPiece,
            "conversion error message is not \"<text>\" is an invalid integer "
            "with a text of at most two bytes");
}

template <typename TList, typename TParse>
TLoadOutcome<TList> Load(TParse parse, std::string_view bytes) {
    TLoadOutcome<TList> outcome;
    try {
        outcome.List = parse(bytes);
    } catch (const TConvertError& error) {
        outcome.Failed = true;
        outcome.Message = error.what();
        outcome.Line = error.LineNumber();
        CheckConversionMessage(outcome.Message);
        Require(error.LineNumber() >= 1, "conversion error without its line number");
    } catch (const TRunTimeError&) {
        Require(false, "parsing bytes in memory raised an error other than a conversion error");
    }
    return outcome;
}

// saltwise-cli check and the loader agree on every byte: the file is unreadable
// to check exactly when the loader fails, on the loader's line and with its
// message; a file that loads has as many ions to check as to the loader.
template <typename TList>
void CheckAgreement(const TLoadOutcome<TList>& outcome, const TFileReport& report) {
    Require(report.Unreadable == outcome.Failed,
            "check and the loader disagree whether the file can be read");
    if (!outcome.Failed) {
        Require(report.Entries == static_cast<int64_t>(outcome.List.size()),
                "check counts other ions than the loader loads");
        return;
    }
    Require(report.FirstUnreadableLine == outcome.Line,
            "check and the loader fail on different lines");
    bool told = false;
    for (const TFinding& finding : report.Findings) {
        told = told || (finding.Line == outcome.Line && finding.Severity == TSeverity::Error &&
                        finding.Message.starts_with(outcome.Message));
    }
    Require(told, "check does not report the loader's failure on its line");
}

// Parses the fuzz bytes, checks every record, and parses them again with CR LF
// line ends: the entries (or the message) must not change. checkText is the
// check of the same catalogue, which must agree with the loader.
template <typename TList, typename TParse, typename TCheck, typename TSame>
void FuzzLoader(const uint8_t* data, size_t size, TParse parse, TCheck check, TSame same,
                TFileReport (*checkText)(std::string_view)) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TLoadOutcome<TList> outcome = Load<TList>(parse, bytes);
    check(outcome.List);
    Require(!outcome.Failed || outcome.List.empty(), "a failed load returned entries");
    CheckAgreement(outcome, checkText(bytes));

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
