/*
 * Ties one exercise to the catalogues, topics, settings and history around it. LoadFolder and
 * LoadTexts read a catalogue set, build its exclusion matcher and hand both to Take, the one place
 * where the session's rules, names and groups are replaced together with the exercise's
 * catalogues. The groups kept there are what topics are later read and worded against. When an
 * exercise ends, the observer set in the constructors calls Record, which appends it to the
 * history. The Enter methods return an empty text on success and the problem otherwise.
 */
#include "exercise/session.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "catalogue/errors.h"
#include "catalogue/exclusion_matcher.h"
#include "catalogue/load_failure.h"
#include "exercise/sheet_text.h"

namespace saltwise {

TSession::TSession(TExerciseView& view) : view_(view), exercise_(view) {
    // The callback holds this session's address, so the session must stay in place for as long as
    // the exercise may call it.
    exercise_.SetEndObserver([this](bool practice) { Record(practice); });
}

TSession::TSession(TExerciseView& view, uint32_t seed) : view_(view), exercise_(view, seed) {
    exercise_.SetEndObserver([this](bool practice) { Record(practice); });
}

// Records an exercise that is broken off, unless it is still at its start; Record itself drops one
// without answers.
void TSession::RecordUnfinished() {
    if (exercise_.QuestionEnabled() && exercise_.State().State != TCycleState::Start) {
        Record(exercise_.Practising());
    }
}

// Without a history, or without answers, nothing is written. A notice from the history is only
// shown to the user and does not reach the caller.
void TSession::Record(bool practice) {
    const std::vector<TAnsweredQuestion>& answered = exercise_.Answered();
    if (history_ == nullptr || answered.empty()) {
        return;
    }
    const TExerciseState& state = exercise_.State();
    const std::string notice = history_->Append(
        RecordOf(answered, state.PositiveIons(), state.NegativeIons(), practice, TimeStampNow()));
    if (!notice.empty()) {
        view_.ShowInformation(std::string(MessageTitle), notice, "");
    }
}

// A seed in the settings wins over the clock's. Seed and number of questions are set first, so
// both are in place when ChooseMode runs.
void TSession::Begin(const TExerciseSettings& settings, uint32_t clockSeed) {
    exercise_.Seed(settings.Seed.value_or(clockSeed));
    exercise_.SetQuestionsOption(settings.Questions);
    exercise_.ChooseMode(settings.QuestionType);
}

// Keeps what can be used and returns the failures beside it, whereas LoadTexts refuses the whole
// set. The first failure decides what is dropped: a bad exclusions file costs the rules and the
// names, but both ion lists stay.
std::vector<TLoadFailure> TSession::LoadFolder(const std::string& folder) {
    TCatalogueRead read = ReadCatalogueFolder(folder);
    if (!read.Whole()) {
        // What was read before the first failure is drilled all the same.
        switch (read.Failures.front().File) {
            case TCatalogueFile::PositiveIons:
                read.Set = {};
                break;
            case TCatalogueFile::NegativeIons:
                read.Set.NegativeIons.clear();
                read.Set.Exclusions = {};
                read.Set.Names = {};
                break;
            case TCatalogueFile::Exclusions:
                read.Set.Exclusions = {};
                read.Set.Names = {};
                break;
            case TCatalogueFile::Names:
                read.Set.Names = {};
                break;
        }
    }
    // Built after the trimming above, so the matcher fits the lists that are really kept.
    TExclusionMatcher matcher =
        TExclusionMatcher::For(read.Set.PositiveIons, read.Set.NegativeIons, read.Set.Exclusions);
    if (matcher.TooManyKinds()) {
        // Too many kinds of ions for the draw: drilled without the rules.
        const std::string path = CatalogueFilePath(folder, std::string(ExclusionsFileName));
        const std::string problem = matcher.TooManyKindsText();
        read.Failures.push_back({TCatalogueFile::Exclusions, problem, path + ": " + problem});
        read.Set.Exclusions = {};
        read.Set.Names = {};
        // The matcher and the stored rules must agree, so both are emptied.
        matcher = TExclusionMatcher();
    }
    Take(std::move(read.Set), std::move(matcher));
    // A member of a local object is not moved on return by itself; without the move the list would
    // be copied.
    return std::move(read.Failures);
}

// All or nothing: each failure returns before Take, so the session keeps its former catalogues.
// After success the current question type is chosen again, a step LoadFolder leaves to its caller.
std::optional<TLoadFailure> TSession::LoadTexts(const TCatalogueText& positiveIons,
                                                const TCatalogueText& negativeIons,
                                                const TCatalogueText& exclusions,
                                                const TCatalogueText& names) {
    TCatalogueRead read = ReadCatalogueTexts(positiveIons, negativeIons, exclusions, names);
    if (!read.Whole()) {
        return std::move(read.Failures.front());
    }
    TExclusionMatcher matcher =
        TExclusionMatcher::For(read.Set.PositiveIons, read.Set.NegativeIons, read.Set.Exclusions);
    if (matcher.TooManyKinds()) {
        const std::string problem = matcher.TooManyKindsText();
        return TLoadFailure{TCatalogueFile::Exclusions, problem,
                            exclusions.FileName + ": " + problem};
    }
    Take(std::move(read.Set), std::move(matcher));
    exercise_.ChooseMode(exercise_.State().QuestionType);
    return std::nullopt;
}

void TSession::Take(TCatalogueSet set, TExclusionMatcher matcher) {
    // What can run out of memory is made first; the session changes after.
    TSharedCatalogues catalogues = ShareCatalogues(std::move(set.PositiveIons),
                                                   std::move(set.NegativeIons), std::move(matcher));
    // The exercise and the session each keep the names, so the copy has to be made before the
    // original is moved away below.
    TNamesRules names = set.Names;
    exercise_.TakeCatalogues(std::move(catalogues), true);  // the letters may mean other groups now
    exercise_.SetNames(std::move(set.Names));
    rules_ = std::move(set.Exclusions.Rules);
    names_ = std::move(names);
    positiveGroups_ = std::move(set.PositiveGroups);
    negativeGroups_ = std::move(set.NegativeGroups);
}

void TSession::SetTopics(const TTopics& topics) {
    // The qualified name is needed because the member TopicsLine hides the free function of that
    // name.
    exercise_.SetTopics(topics, saltwise::TopicsLine(topics, positiveGroups_, negativeGroups_));
}

std::string TSession::EnterTopics(std::string_view text, bool balance) {
    TSetting<TTopics> topics = ReadTopics(text, positiveGroups_, negativeGroups_);
    if (!topics.Value) {
        return topics.Problem;
    }
    // The balance comes from the argument and overrides whatever the text reading set. On a
    // problem the method has already returned, with the topics unchanged.
    topics.Value->Balance = balance;
    SetTopics(*topics.Value);
    return {};
}

std::string TSession::TopicsLine() const {
    return saltwise::TopicsLine(Topics(), positiveGroups_, negativeGroups_);
}

std::string TSession::QuestionsEntryDefault() const {
    return std::to_string(exercise_.State().QuestionsOption);
}

std::string TSession::EnterQuestions(const std::string& entry) {
    // An empty entry keeps the present number and counts as success.
    if (entry.empty()) {
        return {};
    }
    const TSetting<int32_t> questions = ReadExerciseQuestions(entry);
    if (!questions.Value) {
        return questions.Problem;
    }
    exercise_.SetQuestionsOption(*questions.Value);
    return {};
}

int32_t TSession::MostWorksheetQuestions() const {
    constexpr uint64_t highest = std::numeric_limits<int32_t>::max();
    // The limit is applied in 64 bits, before the cast: 3000000000 pairs give 2147483647, not a
    // wrapped number.
    return static_cast<int32_t>(std::min(exercise_.PairCount(), highest));
}

int32_t TSession::WorksheetQuestionsEntryDefault() const {
    return WorksheetQuestionsDefault(exercise_.State().QuestionsOption, MostWorksheetQuestions());
}

// Works from the request's own topics, not the exercise's, and changes nothing in the session.
TSheetResult TSession::Worksheet(const TWorksheetRequest& request) const {
    TSheetResult result{BuildWorksheet(exercise_.Catalogues(), request), {}, {}};
    result.Sheet.TopicsLine =
        saltwise::TopicsLine(request.Topics, positiveGroups_, negativeGroups_);
    if (result.Sheet.Questions.empty()) {
        // The catalogues give compounds, yet none of the request's topics.
        const std::string_view why = NothingToAsk();
        // The catalogues' own reason comes first. If they have none, the topics are named as the
        // cause, but only when at least one question was requested; otherwise the text stays
        // empty.
        result.NothingToAsk = why.empty() && request.Questions >= 1 ? NoTopicsText : why;
    } else if (result.Sheet.Cut()) {
        result.Cut = WorksheetCutText(result.Sheet);
    }
    return result;
}

}  // namespace saltwise
