// What every face of the program holds: the exercise on its view, the
// catalogues and exclusions it drills, how they are loaded, the
// number-of-questions setting and the worksheets of the same catalogues. The
// window, saltwise-cli and the page each hold one and only show what it says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_set.h"
#include "catalogue/exclusions.h"
#include "exercise/exercise.h"
#include "exercise/history_store.h"
#include "exercise/progress.h"
#include "exercise/settings.h"
#include "exercise/view.h"
#include "exercise/worksheet.h"

namespace saltwise {

// A sheet asked of the session.
struct TSheetResult {
    TWorksheet Sheet;          // no questions when there is nothing to ask
    std::string NothingToAsk;  // why the sheet has no questions; "" when it has
    std::string Cut;           // "" or why it has fewer than asked for (WorksheetCutText)
};

class TSession {
public:
    // The exercise on view, not yet shown: Begin shows it.
    explicit TSession(TExerciseView& view);
    // The same, seeded with seed until Begin seeds it: for a face that begins
    // at once, with no need of the system's source of random numbers.
    TSession(TExerciseView& view, uint32_t seed);
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // Seeds the draw with the settings' seed, or clockSeed when they have
    // none, sets the number of questions and chooses the kind of question.
    void Begin(const TExerciseSettings& settings, uint32_t clockSeed);

    // Reads anions.txt, cations.txt, exclusions.txt and names.txt of a folder
    // (the current one for ""). Takes the files in order up to the first
    // failure: a catalogue that failed, and each after it, stays empty;
    // exclusions or names that failed leave the catalogues drilled without
    // them. Returns the failures in file order.
    std::vector<TLoadFailure> LoadFolder(const std::string& folder);
    // Reads catalogue bytes already in memory (and the exclusions and the
    // names when they have a file name). Only a whole set replaces the drilled
    // one, and the current kind of question is chosen again; on a failure
    // nothing changes.
    std::optional<TLoadFailure> LoadTexts(const TCatalogueText& positiveIons,
                                          const TCatalogueText& negativeIons,
                                          const TCatalogueText& exclusions = {},
                                          const TCatalogueText& names = {});

    // One press of the question button.
    void Press() { exercise_.Press(); }
    // File, "Find compound name" or "Find compound formula".
    void ChooseMode(TQuestionType questionType) { exercise_.ChooseMode(questionType); }
    // File, "Practise mistakes".
    void PractiseMistakes() { exercise_.PractiseMistakes(); }
    // Progress, "Practise weak spots": a round on the weak spots of a history.
    void PractiseWeakSpots(const TPracticeTarget& weak) {
        exercise_.PractiseWeakSpots(weak.IonKeys, weak.Kinds, weak.Questions);
    }

    // Where every exercise and practice round that ends is recorded; none
    // (the default) records nothing. What the store tells is shown in an
    // information message. The store outlives the session or is unset first.
    void SetHistory(THistoryStore* store) { history_ = store; }
    THistoryStore* History() const { return history_; }
    // Records the exercise under way as far as it was answered, for a drill
    // whose input ended; nothing when no question was answered or the
    // exercise has ended (it was recorded then).
    void RecordUnfinished();
    // File, "Practise weak spots".
    void PractiseWeakSpots() { exercise_.PractiseWeakSpots(); }

    // Options, "Second try": on or off for every question from now on.
    void SetSecondTry(bool on) { exercise_.SetSecondTry(on); }
    bool SecondTry() const { return exercise_.SecondTry(); }

    // Options, "Number of questions": the current setting as the entry's text.
    std::string QuestionsEntryDefault() const;
    // Stores an entry of the number-of-questions box: empty leaves the
    // setting, a number below 10 stores 10. Returns "" or, for an entry that is
    // not a whole number, the conversion's message.
    std::string EnterQuestions(const std::string& entry);

    // Options, "Topics...": the groups of each catalogue, as their header
    // lines give them.
    const TIonGroups& PositiveGroups() const { return positiveGroups_; }
    const TIonGroups& NegativeGroups() const { return negativeGroups_; }
    // The topics drilled from now on; they end the running exercise, and the
    // end box names them (TopicsLine). New catalogues bring every topic back.
    void SetTopics(const TTopics& topics);
    // Reads --topics or the link's topics= (ReadTopics) and sets them with
    // balance; returns "" or what is wrong with the text, leaving the topics.
    std::string EnterTopics(std::string_view text, bool balance);
    const TTopics& Topics() const { return exercise_.Topics(); }
    // The topics drilled for an end box or a sheet (TopicsLine); "" for every
    // topic.
    std::string TopicsLine() const;

    // Why there is nothing to ask; "" while there is.
    std::string_view NothingToAsk() const { return exercise_.NothingToAsk(); }

    // The most questions a sheet of the drilled catalogues can have, and the
    // number a worksheet box offers at first.
    int32_t MostWorksheetQuestions() const;
    int32_t WorksheetQuestionsEntryDefault() const;
    // The sheet of a request, drawn from the drilled catalogues and
    // exclusions and the request's topics; the exercise on view is left as it is.
    TSheetResult Worksheet(const TWorksheetRequest& request) const;

    const TExercise& Exercise() const { return exercise_; }
    const TExerciseState& State() const { return exercise_.State(); }
    const TExclusionRules& Rules() const { return rules_; }

private:
    // Hands a set and the matcher made for it to the exercise, which the
    // worksheets share, and keeps its rules, names and groups; when memory
    // runs out on the way, nothing changes.
    void Take(TCatalogueSet set, TExclusionMatcher matcher);

    // Records the exercise that has just ended or is left.
    void Record(bool practice);

    TExerciseView& view_;
    THistoryStore* history_ = nullptr;
    TExercise exercise_;
    TExclusionRules rules_;
    TNamesRules names_;
    TIonGroups positiveGroups_;
    TIonGroups negativeGroups_;
};

}  // namespace saltwise
