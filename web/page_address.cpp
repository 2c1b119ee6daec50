#include "web/page_address.h"

#include <array>
#include <string>

#include "web/page_words.h"

namespace saltwise {
namespace {

// The keys a link may carry.
constexpr std::string_view SeedKey = "seed";
constexpr std::string_view ModeKey = "mode";
constexpr std::string_view QuestionsKey = "questions";
constexpr std::string_view TopicsKey = "topics";
constexpr std::string_view BalanceKey = "balance";

// Stores one key's value in the settings; returns what is wrong with it, or "".
std::string Store(std::string_view key, std::string_view value, TPageAddress& address) {
    TExerciseSettings& settings = address.Settings;
    if (key == TopicsKey) {
        address.Topics = std::string(value);
        return {};
    }
    if (key == BalanceKey) {
        address.Balance = value == "1";
        return address.Balance ? "" : "'" + std::string(value) + "' is not 1";
    }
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
    const TSetting<int32_t> questions = ReadExerciseQuestions(value);
    settings.Questions = questions.Value.value_or(settings.Questions);
    return questions.Problem;
}

}  // namespace

TPageAddress ReadPageAddress(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    TPageAddress address;
    std::array<bool, 5> given{};
    const std::array<std::string_view, 5> keys = {SeedKey, ModeKey, QuestionsKey, TopicsKey,
                                                  BalanceKey};
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view pair = fragment.substr(0, amp);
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
        if (k == keys.size() || equals == std::string_view::npos) {
            problem = "'" + std::string(pair) +
                      "' is none of the link's settings: seed, mode, questions, topics and "
                      "balance";
        } else if (given[k]) {
            problem = std::string(key) + " is given twice";
        } else {
            given[k] = true;
            const std::string_view value = pair.substr(equals + 1);
            if (value.empty()) {
                problem = std::string(key) + " has no value";
            } else if (const std::string wrong = Store(key, value, address); !wrong.empty()) {
                problem = std::string(key) + " " + wrong;
            } else if (key == QuestionsKey) {
                address.Notice = RaisedQuestionsText(value);
            }
        }
        if (!problem.empty()) {
            TPageAddress wrong;
            wrong.Error = problem;
            return wrong;
        }
    }
    return address;
}

std::string PageAddressFragment(uint32_t seed, TQuestionType questionType, int32_t questions,
                                const TTopics& topics) {
    std::string fragment = std::string(SeedKey) + "=" + std::to_string(seed) + "&" +
                           std::string(ModeKey) + "=" +
                           std::string(QuestionTypeWord(questionType)) + "&" +
                           std::string(QuestionsKey) + "=" + std::to_string(questions);
    if (!topics.PositiveGroups.empty() || !topics.NegativeGroups.empty()) {
        fragment += "&" + std::string(TopicsKey) + "=" + TopicsText(topics);
    }
    if (topics.Balance) {
        fragment += "&" + std::string(BalanceKey) + "=1";
    }
    return fragment;
}

}  // namespace saltwise
