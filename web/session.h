// What the page runs: the exercise cycle on the page's view, the catalogues it
// drills (the shipped ones or those a learner opens), the number-of-questions
// setting and the texts of the page's dialogs. Standard C++ only; the page's
// JavaScript reaches it through web/bindings.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/exclusions.h"
#include "cli/drill_options.h"
#include "exercise/exercise.h"
#include "exercise/question_type.h"
#include "exercise/view.h"
#include "web/worksheet_entries.h"

namespace saltwise {

// Where the drilled catalogues come from: built into the page, or opened from
// the device (which a link to the page cannot carry).
enum class TCatalogueSource { Shipped, Opened };

// One catalogue file as the page has it: the name it is shown by and its bytes.
struct TCatalogueText {
    std::string FileName;
    std::string Bytes;
};

// What File, "Worksheet..." gives: the sheet, or the message shown instead.
struct TWebWorksheet {
    std::string Message;   // why there is no sheet; "" when there is one
    std::string Html;      // the sheet as one self-contained HTML page
    std::string About;     // "20 questions, seed 42"
    std::string Notice;    // "" or why the sheet has fewer questions than asked for
    std::string Fragment;  // the address of the same exercise on the page, such as
                           // "seed=42&mode=name&questions=20"; "" when there is none
    std::string NoLink;    // why there is no such address; "" when there is one
    std::string FileName;  // what the sheet is saved as, such as "worksheet-42.html"
};

class TWebSession {
public:
    // The exercise on view, seeded with the link's seed when it has one and
    // with clockSeed otherwise, in the link's mode with its number of questions.
    TWebSession(TExerciseView& view, const TDrillOptions& options, uint32_t clockSeed);

    // Reads both catalogues and, when it has a name, the exclusions file of the
    // compounds not to ask. On success they replace the drilled ones and the
    // current mode is chosen again (the button reads "Start"); on failure
    // nothing changes and the result is the failure as "file:line: message",
    // the way saltwise-cli reports a file it cannot read. source says where
    // they come from: a worksheet's link can only ask from the shipped ones.
    std::string LoadCatalogues(const TCatalogueText& positiveIons,
                               const TCatalogueText& negativeIons,
                               const TCatalogueText& exclusions = {},
                               TCatalogueSource source = TCatalogueSource::Opened);

    // File, "Find compound name" or "Find compound formula".
    void ChooseMode(TQuestionType questionType);
    // One press of the question button.
    void Press() { exercise_.Press(); }
    // File, "Practise mistakes": a round of the compounds missed in the last
    // exercise; nothing when none was missed.
    void PractiseMistakes() { exercise_.PractiseMistakes(); }
    // Options, "Number of questions": the current setting as the entry's default.
    std::string QuestionsEntryDefault() const;
    // Stores an entry of the number-of-questions box: empty leaves the setting,
    // a number below 10 stores 10. Returns "" or, for an entry that is not a
    // whole number, the message the window's error box shows for it.
    std::string EnterQuestions(const std::string& entry);

    // File, "Worksheet...": the most questions a sheet of the drilled catalogues
    // and exclusions can have, and the number the box offers at first.
    int32_t MostWorksheetQuestions() const;
    int32_t WorksheetQuestionsEntryDefault() const;
    // The sheet the box's entries ask for, drawn from the drilled catalogues
    // and exclusions; the exercise on view is left as it is.
    TWebWorksheet Worksheet(const TWorksheetEntries& entries) const;

    TQuestionType QuestionType() const { return exercise_.State().QuestionType; }
    bool QuestionEnabled() const { return exercise_.QuestionEnabled(); }
    const TExercise& Exercise() const { return exercise_; }

private:
    TExercise exercise_;
    TExclusionRules rules_;  // the drilled catalogues' exclusions
    TCatalogueSource source_ = TCatalogueSource::Opened;
};

// What saltwise-cli check reports for these files, exclusions only when it has
// a name: every finding, then the summary line.
std::string CheckReport(const TCatalogueText& positiveIons, const TCatalogueText& negativeIons,
                        const TCatalogueText& exclusions = {});

// A message as the page's error box shows it: with a full stop at its end.
std::string ErrorBoxText(const std::string& message);

// The About box's caption and text.
std::string AboutTitle();
std::string AboutText();

}  // namespace saltwise
