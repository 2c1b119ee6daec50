// What the page runs beside the engine's session: where its catalogues come
// from (a link can only drill the shipped ones), the worksheet box and the
// link that asks a class the sheet's questions. Standard C++ only; the page's
// JavaScript reaches it through web/bindings.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/catalogue_set.h"
#include "exercise/session.h"
#include "exercise/settings.h"
#include "exercise/view.h"
#include "web/worksheet_entries.h"

namespace saltwise {

// Where the drilled catalogues come from: built into the page, or opened from
// the device (which a link to the page cannot carry).
enum class TCatalogueSource { Shipped, Opened };

// What File, "Worksheet..." gives: the sheet, or the message shown instead.
struct TWebWorksheet {
    std::string Message;   // why there is no sheet; "" when there is one
    std::string Html;      // the sheet as one self-contained HTML page
    std::string About;     // "20 questions, seed 42"
    std::string Notice;    // "" or why the sheet has fewer questions than asked for
    std::string Fragment;  // the address of the same exercise on the page, such as
                           // "seed=42&mode=name&questions=20"; "" when there is none
    std::string NoLink;    // why there is no such address; "" when there is one
    std::string LinkNote;  // "" or, for a sheet of fewer questions than an exercise
                           // has at least, that the link's exercise goes on past it
    std::string FileName;  // what the sheet is saved as, such as "worksheet-42.html"
};

// What opening files on the device gives.
struct TOpenedCatalogues {
    std::string Failure;  // "" or the first failure, "file:line: message"
    std::string Error;    // for files that load all the same, "" or check's first
                          // error, "file:line: error: message"
    std::string Report;   // with either, what saltwise-cli check reports for the files
};

class TPageModel {
public:
    // The exercise on view, seeded with the link's seed when it has one and
    // with clockSeed otherwise, in the link's kind with its number of questions.
    TPageModel(TExerciseView& view, const TExerciseSettings& settings, uint32_t clockSeed);

    // Reads both catalogues and, when they have a name, the exclusions file
    // and the teacher's names. On success they replace the drilled ones and
    // the current kind is chosen again (the button reads "Start"); on failure
    // nothing changes and the result is the failure as "file:line: message".
    // source says where they come from.
    std::string LoadCatalogues(const TCatalogueText& positiveIons,
                               const TCatalogueText& negativeIons,
                               const TCatalogueText& exclusions = {},
                               TCatalogueSource source = TCatalogueSource::Opened,
                               const TCatalogueText& names = {});

    // Catalogues the learner opened: loads them as LoadCatalogues does and
    // checks them as saltwise-cli check does. The check runs first, so that
    // running out of memory in it leaves the drilled catalogues as they are.
    TOpenedCatalogues OpenCatalogues(const TCatalogueText& positiveIons,
                                     const TCatalogueText& negativeIons,
                                     const TCatalogueText& exclusions = {},
                                     const TCatalogueText& names = {});

    // Whether an exercise is under way: a question asked and the exercise not
    // yet ended, so that starting another would lose it.
    bool ExerciseUnderWay() const;
    // Where the drilled catalogues come from.
    TCatalogueSource Source() const { return source_; }
    // Takes a link's topics= and balance=1 among the drilled catalogues'
    // groups; returns "" or what is wrong with topics=, leaving the topics.
    std::string TakeLinkTopics(const std::optional<std::string>& topics, bool balance);

    // The session behind the page: the exercise, the setting, the sheets.
    TSession& Session() { return session_; }
    const TSession& Session() const { return session_; }

    // The sheet the box's entries ask for, drawn from the drilled catalogues
    // and exclusions and the session's topics, which the sheet and its link
    // carry; the exercise on view is left as it is.
    TWebWorksheet Worksheet(const TWorksheetEntries& entries) const;

private:
    TSession session_;
    TCatalogueSource source_ = TCatalogueSource::Opened;
};

// What saltwise-cli check reports for these files, the exclusions and the
// names only when they have a name: every finding, then the summary line.
std::string CheckReport(const TCatalogueText& positiveIons, const TCatalogueText& negativeIons,
                        const TCatalogueText& exclusions = {}, const TCatalogueText& names = {});

// The first error line of a check report, "file:line: error: message", or
// "" when it has none (warnings are not errors).
std::string FirstCheckError(const std::string& report);

}  // namespace saltwise
