/*
 * Turns the learner's records into lines of text and back. ReadHistory takes the text line by
 * line, settles the version on the first and hands the others to ReadLine, which takes words off
 * the front and checks them. An ion or mistake line joins the record read last, so the order of
 * lines carries meaning. The first line that does not fit ends the reading and empties the result.
 * What RecordText writes must pass these same checks, or the next reading finds the history
 * damaged.
 */
#include "exercise/history.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>
#include <utility>

#include "exercise/question_type.h"

namespace saltwise {
namespace {

// Ends in a blank so that only the number is left after it: "saltwise history 2" leaves "2". It
// must stay the beginning of HistoryVersionLine, or a later version's history would count as
// foreign and be moved aside.
constexpr std::string_view VersionPrefix = "saltwise history ";
constexpr std::string_view ExerciseWord = "exercise";
constexpr std::string_view PracticeWord = "practice";
constexpr std::string_view IonWord = "ion";
constexpr std::string_view MistakeWord = "mistake";
constexpr std::string_view MixedWord = "mixed";

// A whole number of digits only, no sign, fitting an int32_t.
std::optional<int32_t> ReadCount(std::string_view text) {
    // all_of is true for an empty text, which therefore needs its own test; the digits test
    // refuses "-3", whose sign from_chars would take.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 2147483647 is the largest count read; 2147483648 gives an error here rather than a wrapped
    // value.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The next word of a line up to a blank, taken off the front of the line.
std::string_view TakeWord(std::string_view& line) {
    // Without a blank the word is the whole line and the line becomes empty. "20 17" gives "20"
    // and leaves "17"; two blanks in a row give an empty word, which ReadCount refuses.
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    return word;
}

// "2024-05-01T12:03:22Z": digits where digits are, the marks between.
bool IsTimeStamp(std::string_view text) {
    constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd:ddZ";
    // Equal lengths, 20 characters, keep text[i] within the text below.
    if (text.size() != Pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const bool fits =
            Pattern[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == Pattern[i];
        if (!fits) {
            return false;
        }
    }
    return true;
}

bool IsKind(std::string_view word) {
    return QuestionTypeOfWord(word).has_value() || word == MixedWord;
}

// A key holds no control character, so that it stays on its line.
bool IsKey(std::string_view key) {
    return !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        // Without the cast, the UTF-8 bytes of a key such as Fe³⁺ would be negative where char is
        // signed, and so count as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

// A key as it is written: control characters as U+FFFD.
std::string WrittenKey(std::string_view key) {
    std::string written;
    for (const char c : key) {
        // The same test as in IsKey: a line feed left in a key would split its line and make the
        // whole history damaged when read.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            written += "\uFFFD";
        } else {
            written += c;
        }
    }
    // IsKey refuses an empty key, so one is written as the mark instead.
    return written.empty() ? std::string("\uFFFD") : written;
}

// Reads "asked right" at the front of a line; the problem, or "" when read.
std::string ReadCounts(std::string_view& line, int32_t& asked, int32_t& right) {
    // Two statements, because each call shortens the line: asked has to be taken before right.
    const std::optional<int32_t> askedRead = ReadCount(TakeWord(line));
    const std::optional<int32_t> rightRead = ReadCount(TakeWord(line));
    if (!askedRead || !rightRead) {
        return "the counts asked and right are not whole numbers";
    }
    if (*rightRead > *askedRead) {
        return "more answered right than asked";
    }
    asked = *askedRead;
    right = *rightRead;
    return {};
}

// Reads one line after the version line into the history; the problem, or
// "" when the line is read.
std::string ReadLine(std::string_view line, THistory& history) {
    const std::string_view word = TakeWord(line);
    if (word == ExerciseWord || word == PracticeWord) {
        TExerciseRecord record;
        record.Practice = word == PracticeWord;
        record.When = std::string(TakeWord(line));
        if (!IsTimeStamp(record.When)) {
            return "the time is not written as 2024-05-01T12:03:22Z";
        }
        record.Kind = std::string(TakeWord(line));
        if (!IsKind(record.Kind)) {
            return "the kind of question is none of name, formula and mixed";
        }
        if (std::string problem = ReadCounts(line, record.Asked, record.Right); !problem.empty()) {
            return problem;
        }
        if (!line.empty()) {
            return "more on the line than a record holds";
        }
        history.Records.push_back(std::move(record));
        return {};
    }
    if (word == IonWord || word == MistakeWord) {
        // The count goes into the last record's tally below, and back() needs one to exist.
        if (history.Records.empty()) {
            return "a count before the first record";
        }
        TTallyCount count;
        if (std::string problem = ReadCounts(line, count.Asked, count.Right); !problem.empty()) {
            return problem;
        }
        // What is left after the counts is the key, blanks included: "ion 3 2 Fe³⁺" leaves "Fe³⁺".
        if (!IsKey(line)) {
            return word == IonWord ? "no ion after the counts" : "no kind after the counts";
        }
        // A mistake's key must be one MistakeKindOfKey knows, while an ion's is not looked up. A
        // key dropped there makes each history that holds it damaged.
        if (word == MistakeWord && !MistakeKindOfKey(line)) {
            return "'" + WrittenKey(line) + "' is no kind of mistake";
        }
        count.Key = std::string(line);
        TTally& tally = history.Records.back().Tally;
        (word == IonWord ? tally.Ions : tally.Mistakes).push_back(std::move(count));
        return {};
    }
    return "the line is none of exercise, practice, ion and mistake";
}

}  // namespace

THistoryRead ReadHistory(std::string_view text) {
    THistoryRead read;
    if (text.empty()) {
        return read;
    }
    int32_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (lineNumber == 1) {
            if (line == HistoryVersionLine) {
                continue;
            }
            const std::optional<int32_t> version =
                line.substr(0, VersionPrefix.size()) == VersionPrefix
                    ? ReadCount(line.substr(VersionPrefix.size()))
                    : std::nullopt;
            // "saltwise history 2" is newer; "saltwise history 0", a number beyond int32_t or a
            // line without the prefix is foreign. The stores leave a newer history alone but move
            // a foreign one aside.
            read.Status = version && *version > HistoryVersion ? THistoryStatus::Newer
                                                               : THistoryStatus::Foreign;
            read.Line = 1;
            return read;
        }
        // Skipped, yet counted, so that Line still names the right place.
        if (line.empty()) {
            continue;
        }
        if (std::string problem = ReadLine(line, read.History); !problem.empty()) {
            read.Status = THistoryStatus::Damaged;
            // Records read before the bad line are dropped too, so no caller gets part of a
            // history.
            read.History = {};
            read.Line = lineNumber;
            read.Problem = std::move(problem);
            return read;
        }
    }
    return read;
}

// Gives no version line, so the text can be added to a history already begun. The record's own
// line comes first, as ReadLine gives the counts after it to the last record.
std::string RecordText(const TExerciseRecord& record) {
    std::string text(record.Practice ? PracticeWord : ExerciseWord);
    text += ' ' + record.When + ' ' + record.Kind + ' ' + std::to_string(record.Asked) + ' ' +
            std::to_string(record.Right) + '\n';
    const auto counts = [&text](std::string_view word, const std::vector<TTallyCount>& list) {
        for (const TTallyCount& count : list) {
            text += std::string(word) + ' ' + std::to_string(count.Asked) + ' ' +
                    std::to_string(count.Right) + ' ' + WrittenKey(count.Key) + '\n';
        }
    };
    counts(IonWord, record.Tally.Ions);
    counts(MistakeWord, record.Tally.Mistakes);
    return text;
}

std::string HistoryText(const THistory& history) {
    std::string text = std::string(HistoryVersionLine) + '\n';
    for (const TExerciseRecord& record : history.Records) {
        text += RecordText(record);
    }
    return text;
}

std::string TimeStamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds down before 1970 too, so the time of day below is never negative; 12:03:22.9
    // becomes 12:03:22.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss<std::chrono::seconds> clock(seconds - day);
    const auto two = [](long long value) {
        return std::string(value < 10 ? "0" : "") + std::to_string(value);
    };
    std::string year = std::to_string(static_cast<int>(date.year()));
    // IsTimeStamp wants four digits: 987 becomes "0987".
    year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
    return year + '-' + two(static_cast<long long>(static_cast<unsigned>(date.month()))) + '-' +
           two(static_cast<long long>(static_cast<unsigned>(date.day()))) + 'T' +
           two(static_cast<long long>(clock.hours().count())) + ':' +
           two(static_cast<long long>(clock.minutes().count())) + ':' +
           two(static_cast<long long>(clock.seconds().count())) + 'Z';
}

std::string TimeStampNow() {
    // std::time, not system_clock::now(): the clock's failure path would pull
    // system_error and printf into the page's module for nothing.
    return TimeStamp(std::chrono::system_clock::from_time_t(std::time(nullptr)));
}

TExerciseRecord RecordOf(const std::vector<TAnsweredQuestion>& answered,
                         const TPositiveIons& positiveIons, const TNegativeIons& negativeIons,
                         bool practice, std::string when) {
    TExerciseRecord record;
    record.When = std::move(when);
    record.Practice = practice;
    record.Asked = static_cast<int32_t>(answered.size());
    record.Right = CountCorrect(answered);
    record.Tally = TallyOf(answered, positiveIons, negativeIons);
    const auto asked = [&answered](TQuestionType questionType) {
        return std::any_of(answered.begin(), answered.end(),
                           [questionType](const TAnsweredQuestion& answer) {
                               return answer.QuestionType == questionType;
                           });
    };
    const bool names = asked(TQuestionType::FindName);
    const bool formulas = asked(TQuestionType::FindFormula);
    // Both types asked give mixed. No answers at all fall to FindName's word.
    record.Kind = names && formulas
                      ? std::string(MixedWord)
                      : std::string(QuestionTypeWord(formulas ? TQuestionType::FindFormula
                                                              : TQuestionType::FindName));
    return record;
}

}  // namespace saltwise
