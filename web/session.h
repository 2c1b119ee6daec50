// What the page runs: the exercise cycle on the page's view, the catalogues it
// drills (the shipped ones or those a learner opens), the number-of-questions
// setting and the texts of the page's dialogs. Standard C++ only; the page's
// JavaScript reaches it through web/bindings.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "exercise/exercise.h"
#include "exercise/question_type.h"
#include "exercise/view.h"
#include "tools/drill_options.h"

namespace saltwise {

// One catalogue file as the page has it: the name it is shown by and its bytes.
struct TCatalogueText {
    std::string FileName;
    std::string Bytes;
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
    // the way saltwise-cli reports a file it cannot read.
    std::string LoadCatalogues(const TCatalogueText& anions, const TCatalogueText& cations,
                               const TCatalogueText& exclusions = {});

    // File, "Find compound name" or "Find compound formula".
    void ChooseMode(TQuestionType questionType);
    // One press of the question button.
    void Press() { exercise_.btQuestionClick(); }
    // File, "Practise mistakes": a round of the compounds missed in the last
    // exercise; nothing when none was missed.
    void PractiseMistakes() { exercise_.PractiseMistakes(); }
    // Options, "Number of questions": the current setting as the entry's default.
    std::string QuestionsEntryDefault() const;
    // Stores an entry of the number-of-questions box: empty leaves the setting,
    // a number below 10 stores 10. Returns "" or, for an entry that is not a
    // whole number, the message the window's error box shows for it.
    std::string EnterQuestions(const std::string& entry);

    TQuestionType QuestionType() const { return exercise_.State().iQuestionType; }
    bool QuestionEnabled() const { return exercise_.QuestionEnabled(); }
    const TExercise& Exercise() const { return exercise_; }

private:
    TExercise exercise_;
};

// A message as the page's error box shows it: with a full stop at its end.
std::string ErrorBoxText(const std::string& message);

// The About box's caption and text.
std::string AboutTitle();
std::string AboutText();

}  // namespace saltwise
