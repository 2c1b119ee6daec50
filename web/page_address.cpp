/*
 * Turns the part of a page address after "#" into exercise settings, and settings back into such
 * text. ReadPageAddress cuts the text into pairs, checks each key and hands its value to Store,
 * which applies the shared setting rules. The first problem ends the reading, so a link is taken
 * whole or not at all. PageAddressFragment writes the same three keys, in a fixed order.
 */
#include "web/page_address.h"

#include <array>
#include <string>

namespace saltwise {
namespace {

// The keys a link may carry.
constexpr std::string_view SeedKey = "seed";
constexpr std::string_view ModeKey = "mode";
constexpr std::string_view QuestionsKey = "questions";

// Stores one key's value in the settings; returns what is wrong with it, or "".
std::string Store(std::string_view key, std::string_view value, TExerciseSettings& settings,
                  std::string& note) {
    if (key == SeedKey) {
        const TSetting<uint32_t> seed = ReadSeed(value);
        settings.Seed = seed.Value;
        return seed.Problem;
    }
    if (key == ModeKey) {
        const TSetting<TQuestionType> kind = ReadQuestionKind(value);
        settings.QuestionType = kind.Value.value_or(settings.QuestionType);
        return kind.Problem;
    }
    // Any key other than the first two is read as the number of questions, so the caller must pass
    // known keys only. A value that cannot be used leaves the setting as it was.
    const TSetting<int32_t> questions = ReadExerciseQuestions(value);
    settings.Questions = questions.Value.value_or(settings.Questions);
    note = questions.Note.empty() ? "" : std::string(key) + " " + questions.Note;
    return questions.Problem;
}

}  // namespace

TPageAddress ReadPageAddress(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    TPageAddress address;
    std::array<bool, 3> given{};
    // given is indexed in step with this array; a further key needs both sizes raised and its own
    // branch in Store.
    const std::array<std::string_view, 3> keys = {SeedKey, ModeKey, QuestionsKey};
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
        // Without a further "&" the rest becomes empty, which ends the loop. "seed=7&&mode=name"
        // yields "seed=7", an empty pair that is skipped, and "mode=name".
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        std::size_t k = 0;
        while (k < keys.size() && keys[k] != key) {
            ++k;
        }
        std::string problem;
        // A known key without "=" is refused here as well, so equals is a real position by the
        // time the value is cut out.
        if (k == keys.size() || equals == std::string_view::npos) {
            problem = "'" + std::string(pair) + "' is not seed=N, mode=name|formula or questions=N";
        } else if (given[k]) {
            problem = std::string(key) + " is given twice";
        } else {
            given[k] = true;
            // Only the first "=" separates: "seed=1=2" hands "1=2" to ReadSeed.
            const std::string_view value = pair.substr(equals + 1);
            if (value.empty()) {
                problem = std::string(key) + " has no value";
            } else if (const std::string wrong = Store(key, value, address.Settings, address.Note);
                       !wrong.empty()) {
                problem = std::string(key) + " " + wrong;
            }
        }
        if (!problem.empty()) {
            // Fresh defaults are returned instead of address, which may already hold settings from
            // earlier pairs.
            return {TExerciseSettings{}, problem, {}};
        }
    }
    return address;
}

std::string PageAddressFragment(uint32_t seed, TQuestionType questionType, int32_t questions) {
    return std::string(SeedKey) + "=" + std::to_string(seed) + "&" + std::string(ModeKey) + "=" +
           std::string(QuestionTypeWord(questionType)) + "&" + std::string(QuestionsKey) + "=" +
           std::to_string(questions);
}

}  // namespace saltwise
