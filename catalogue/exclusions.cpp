/*
 * Turns the text of an exclusions file into checked rules in steps, so that one walk over the
 * catalogues is enough. The constructor of TExclusionsReader splits the lines into words and
 * registers the Symbols those words could name, the Learn calls add what the catalogues hold for
 * them, and Finish reads each word as a form against those facts. The steps must run in that
 * order, since a form is judged by the scan alone. Errors are collected along the way, and
 * ParseExclusions and LoadExclusions throw the first by line.
 */
#include "catalogue/exclusions.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <span>
#include <utility>

#include "catalogue/catalogue_files.h"
#include "catalogue/file_reader.h"
#include "catalogue/rule_lines.h"
#include "catalogue/symbol_scan.h"
#include "catalogue/written_charge.h"

namespace saltwise {
namespace {

constexpr std::string_view NeverWord = "never";
constexpr std::string_view AllowWord = "allow";
constexpr std::string_view WithWord = "with";
constexpr std::string_view AnyIon = "*";
constexpr char HydrogenMark = 'H';
constexpr char FewestCountedHydrogens = '2';  // H alone stands for one
// The count is a single digit: H12X is not read as twelve hydrogens but as one H before 12X.
constexpr char MostCountedHydrogens = '9';
// A rule line split into its parts, before its forms are read.
struct TRawRule {
    int64_t Line = 0;
    // The words are views, not copies, so the bytes behind them must live until Finish has read
    // the forms.
    std::string_view Verb;
    std::vector<std::string_view> Positives;
    std::vector<std::string_view> Negatives;
};

using TSymbolFacts = TSymbolScan::TFacts;

// A trailing signed charge of a positive form: Fe+3 gives Fe and +3.
struct TChargedForm {
    std::string_view Symbol;
    std::string_view ChargeText;  // sign and digits
};

// The last sign starts the charge, so a Symbol may hold signs of its own: A-B+2 gives A-B and +2.
// A sign that is first, last or followed by anything but digits gives nothing, as in +3 or Fe+.
// The digits may still be too many for an int32_t; ReadPositive deals with that.
std::optional<TChargedForm> SplitCharge(std::string_view word) {
    const std::size_t sign = word.find_last_of("+-");
    if (sign == std::string_view::npos || sign == 0 || sign + 1 == word.size()) {
        return std::nullopt;
    }
    const std::string_view digits = word.substr(sign + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return TChargedForm{word.substr(0, sign), word.substr(sign)};
}

// The Symbols a negative form can name: itself, and itself without an H or
// H2 to H9 in front.
struct THydrogenForm {
    std::string_view Symbol;
    int32_t Hydrogens;
};

// Gives no, one or two readings, the counted one first: H2PO4 gives PO4 with 2, then 2PO4 with 1.
// The length checks keep the Symbol from being empty, so H2 gives only 2 with 1. Whether a reading
// names a real ion is left to ReadNegative, which relies on this order.
std::vector<THydrogenForm> HydrogenReadings(std::string_view word) {
    std::vector<THydrogenForm> readings;
    if (word.size() > 2 && word[0] == HydrogenMark && word[1] >= FewestCountedHydrogens &&
        word[1] <= MostCountedHydrogens) {
        readings.push_back({word.substr(2), word[1] - '0'});
    }
    if (word.size() > 1 && word[0] == HydrogenMark) {
        readings.push_back({word.substr(1), 1});
    }
    return readings;
}

// The scan of the catalogues for every Symbol that the forms of the rules can name.
class TSymbolTable {
public:
    // Records exactly one number per word, in the order in which ReadForms and Finish step through
    // them. The Symbols behind a charge or hydrogens are registered too, but not recorded; they
    // are looked up by name with Find.
    void Want(const std::vector<TRawRule>& rules) {
        for (const TRawRule& rule : rules) {
            for (const std::string_view word : rule.Positives) {
                WordSymbols.push_back(Want(word));
                if (const auto charged = SplitCharge(word)) {
                    Want(charged->Symbol);
                }
            }
            for (const std::string_view word : rule.Negatives) {
                WordSymbols.push_back(Want(word));
                for (const THydrogenForm& reading : HydrogenReadings(word)) {
                    Want(reading.Symbol);
                }
            }
        }
    }

    const TSymbolFacts* Find(std::string_view symbol) const { return Facts(Scan.Find(symbol)); }
    // The facts of a Symbol by its number; nothing for -1.
    const TSymbolFacts* Facts(int32_t number) const {
        return number < 0 ? nullptr : &Scan.Facts(number);
    }

    TSymbolScan Scan;
    // The number of each word of the rules' sides, rule by rule, positive
    // side first; -1 for "*".
    std::vector<int32_t> WordSymbols;

private:
    // "*" names no Symbol, so it is kept out of the scan, yet it still takes a place in
    // WordSymbols to keep the numbers in step with the words.
    int32_t Want(std::string_view word) { return word == AnyIon ? -1 : Scan.Want(word); }
};

// Collects the errors of one file, each located at its line.
class TErrorList {
public:
    // Keeps a reference to the name, not a copy: the string must outlive the list.
    explicit TErrorList(const std::string& fileName) : fileName_(fileName) {}

    void Add(int64_t line, const std::string& message) {
        TExclusionError error(message);
        error.SetLocation(fileName_, line);
        errors_.push_back(std::move(error));
    }

    std::size_t Count() const { return errors_.size(); }
    // Moves the errors out, so it comes after the last use of Add and Count.
    std::vector<TExclusionError> Take() { return std::move(errors_); }

private:
    const std::string& fileName_;
    std::vector<TExclusionError> errors_;
};

// Splits one line into verb and sides; records what is wrong with its shape.
// Counts a line that holds a rule in ruleLines.
std::optional<TRawRule> ReadShape(int64_t number, std::string_view line, TErrorList& errors,
                                  int64_t& ruleLines) {
    const std::vector<std::string_view> words = RuleWords(line);
    // A line without words holds no rule: it is neither counted nor an error.
    if (words.empty()) {
        return std::nullopt;
    }
    ++ruleLines;
    TRawRule rule;
    rule.Line = number;
    rule.Verb = words.front();
    // An unknown verb does not end the reading, so that mistakes in the sides and forms of the
    // same line are reported as well. Finish leaves the rule out.
    if (rule.Verb != NeverWord && rule.Verb != AllowWord) {
        errors.Add(number, "unknown verb " + QuotedWord(rule.Verb) +
                               ": a rule begins with \"never\" or \"allow\"");
    }
    // The search begins behind the verb, so a "with" in first place counts as an unknown verb and
    // not as the divider.
    const auto with = std::find(words.begin() + 1, words.end(), WithWord);
    if (with == words.end()) {
        errors.Add(number,
                   "no \"with\": a rule is \"never\" or \"allow\", the positive ions, \"with\" "
                   "and the negative ions, such as: never Fe+3 with I");
        return std::nullopt;
    }
    if (std::find(with + 1, words.end(), WithWord) != words.end()) {
        errors.Add(number, "\"with\" stands more than once: a rule has one \"with\"");
        return std::nullopt;
    }
    rule.Positives.assign(words.begin() + 1, with);
    rule.Negatives.assign(with + 1, words.end());
    // An empty side is an error, but the rule is still returned so that the words of the other
    // side get checked.
    if (rule.Positives.empty()) {
        errors.Add(number, "no positive ion before \"with\"; \"*\" stands for every one");
    }
    if (rule.Negatives.empty()) {
        errors.Add(number, "no negative ion after \"with\"; \"*\" stands for every one");
    }
    return rule;
}

std::string ChargesText(const std::vector<int32_t>& charges) {
    std::string text;
    for (const int32_t charge : charges) {
        text += (text.empty() ? "" : " ") + WrittenCharge(charge);
    }
    return text;
}

// A hint for a Symbol written on the wrong side of "with".
std::string WrongSideHint(const TSymbolFacts* facts, bool positiveSide) {
    // Both callers pass the facts of the whole word, so Fe+3 on the negative side gets no hint
    // even when Fe is a positive ion, unless Fe+3 is itself a Symbol.
    if (facts == nullptr) {
        return "";
    }
    if (positiveSide && facts->Negative) {
        return ": it is a negative ion of cations.txt, which stands after \"with\"";
    }
    if (!positiveSide && facts->Positive) {
        return ": it is a positive ion of anions.txt, which stands before \"with\"";
    }
    return "";
}

// Reads a positive form; number is that of the word in the table.
std::optional<TPositiveForm> ReadPositive(std::string_view word, int32_t& number,
                                          const TSymbolTable& table, int64_t line,
                                          TErrorList& errors) {
    if (word == AnyIon) {
        return TPositiveForm{};
    }
    // The whole word is tried before it is split, so a Symbol that itself ends in a sign and
    // digits wins over a charge and covers every charge of its ion.
    const TSymbolFacts* whole = table.Facts(number);
    if (whole != nullptr && whole->Positive) {
        return TPositiveForm{std::string(word), std::nullopt};
    }
    if (const auto charged = SplitCharge(word)) {
        const TSymbolFacts* facts = table.Find(charged->Symbol);
        if (facts != nullptr && facts->Positive) {
            int32_t charge = 0;
            // A minus sign stays in the text: "+3" is parsed as "3" and "-2" as "-2".
            const std::string_view text = charged->ChargeText.substr(
                charged->ChargeText.front() == '+' ? 1 : 0);  // from_chars takes no plus sign
            const auto [end, failure] =
                std::from_chars(text.data(), text.data() + text.size(), charge);
            // A number too large for an int32_t makes from_chars fail, so it ends in the same
            // error as a charge the ion lacks.
            const bool known = failure == std::errc() && end == text.data() + text.size() &&
                               std::find(facts->Charges.begin(), facts->Charges.end(), charge) !=
                                   facts->Charges.end();
            if (known) {
                // The word's own number stands for "Fe+3"; it is replaced by that of Fe, since
                // Finish hands these numbers on as the Symbols of the forms.
                number = table.Scan.Find(charged->Symbol);
                return TPositiveForm{std::string(charged->Symbol), charge};
            }
            errors.Add(line, QuotedWord(word) + ": " + std::string(charged->Symbol) +
                                 " has no charge " + ShortenedWord(charged->ChargeText) + " in " +
                                 std::string(PositiveIonsFileName) +
                                 " (its charges: " + ChargesText(facts->Charges) + ")");
            return std::nullopt;
        }
    }
    errors.Add(line, QuotedWord(word) + " is no Symbol of " + std::string(PositiveIonsFileName) +
                         WrongSideHint(whole, true));
    return std::nullopt;
}

std::string HydrogensText(int32_t count) {
    if (count <= 0) {
        return "no hydrogen";
    }
    return "at most " + std::to_string(count) + (count == 1 ? " hydrogen" : " hydrogens");
}

// Reads a negative form; number is that of the word in the table.
std::optional<TNegativeForm> ReadNegative(std::string_view word, int32_t& number,
                                          const TSymbolTable& table, int64_t line,
                                          TErrorList& errors) {
    if (word == AnyIon) {
        return TNegativeForm{};
    }
    // A Symbol that itself begins with H is taken whole here, with any hydrogen count, before an H
    // is split off.
    const TSymbolFacts* whole = table.Facts(number);
    if (whole != nullptr && whole->Negative) {
        return TNegativeForm{std::string(word), std::nullopt};
    }
    // The first reading that names a negative ion decides. With PO4 in the catalogue and
    // MostHydrogens 3, H2PO4 passes as PO4 with 2, while H4PO4 is an error because 4 is above 3;
    // 4PO4 with one H is then not tried.
    for (const THydrogenForm& reading : HydrogenReadings(word)) {
        const TSymbolFacts* facts = table.Find(reading.Symbol);
        if (facts == nullptr || !facts->Negative) {
            continue;
        }
        if (reading.Hydrogens <= facts->MostHydrogens) {
            number = table.Scan.Find(reading.Symbol);
            return TNegativeForm{std::string(reading.Symbol), reading.Hydrogens};
        }
        errors.Add(line, QuotedWord(word) + ": " + std::string(reading.Symbol) + " takes " +
                             HydrogensText(facts->MostHydrogens) + " in " +
                             std::string(NegativeIonsFileName));
        return std::nullopt;
    }
    errors.Add(line, QuotedWord(word) + " is no Symbol of " + std::string(NegativeIonsFileName) +
                         WrongSideHint(whole, false));
    return std::nullopt;
}

// Reads the forms of one rule; nothing when any of them is wrong. numbers
// holds those of its words in the table, from the first, and becomes those
// of the Symbols of its forms.
std::optional<TExclusionRule> ReadForms(const TRawRule& raw, const TSymbolTable& table,
                                        int32_t* numbers, TErrorList& errors) {
    // A form that cannot be read adds an error, so comparing the counts keeps a rule that lost a
    // form from passing as a shorter, different rule.
    const std::size_t errorsBefore = errors.Count();
    TExclusionRule rule;
    rule.Line = raw.Line;
    // Any verb but "allow" becomes Never here, an unknown one too; that rule goes no further than
    // Finish, which checks Usable.
    rule.Verb = raw.Verb == AllowWord ? TExclusionVerb::Allow : TExclusionVerb::Never;
    rule.Positives.reserve(raw.Positives.size());
    rule.Negatives.reserve(raw.Negatives.size());
    for (const std::string_view word : raw.Positives) {
        // The pointer moves on for a wrong word as well, so the next word still meets its own
        // number.
        if (auto form = ReadPositive(word, *numbers++, table, raw.Line, errors)) {
            rule.Positives.push_back(std::move(*form));
        }
    }
    for (const std::string_view word : raw.Negatives) {
        if (auto form = ReadNegative(word, *numbers++, table, raw.Line, errors)) {
            rule.Negatives.push_back(std::move(*form));
        }
    }
    if (errors.Count() != errorsBefore) {
        return std::nullopt;
    }
    return rule;
}

}  // namespace

struct TExclusionsReader::TState {
    explicit TState(std::string name) : FileName(std::move(name)), Errors(FileName) {}

    // Must stay declared before Errors: members are initialised in order of declaration, and
    // Errors binds to this string.
    std::string FileName;
    TErrorList Errors;  // refers to FileName
    // Raws and Usable run in parallel: the same index means the same line.
    std::vector<TRawRule> Raws;
    std::vector<bool> Usable;  // the line's shape has no error
    TSymbolTable Table;
    int64_t RuleLines = 0;
};

TExclusionsReader::TExclusionsReader(std::string_view bytes, std::string fileName)
    : state_(std::make_unique<TState>(std::move(fileName))) {
    TState& state = *state_;
    ForEachRuleLine(bytes, [&](int64_t number, std::string_view line) {
        const std::size_t errorsBefore = state.Errors.Count();
        if (auto raw = ReadShape(number, line, state.Errors, state.RuleLines)) {
            state.Raws.push_back(std::move(*raw));
            // Lines whose sides could be told apart are kept even with an error in their shape,
            // marked unusable, so that Finish still checks their forms.
            state.Usable.push_back(state.Errors.Count() == errorsBefore);
        }
    });
    state.Table.Want(state.Raws);
}

// Defined here because unique_ptr can destroy TState only where the type is complete.
TExclusionsReader::~TExclusionsReader() = default;

void TExclusionsReader::Learn(const TPositiveIon& positiveIon) {
    state_->Table.Scan.Learn(positiveIon);
}

void TExclusionsReader::Learn(const TNegativeIon& negativeIon) {
    state_->Table.Scan.Learn(negativeIon);
}

void TExclusionsReader::LearnAll(const TPositiveIons& positiveIons,
                                 const TNegativeIons& negativeIons) {
    state_->Table.Scan.LearnAll(positiveIons, negativeIons);
}

// Call it once, after the last Learn: it moves the errors and the scan out of the state and
// overwrites the word numbers.
TExclusionsReport TExclusionsReader::Finish() {
    TState& state = *state_;
    TExclusionsReport report;
    report.RuleLines = state.RuleLines;
    std::vector<int32_t>& numbers = state.Table.WordSymbols;
    std::vector<int32_t> formNumbers;
    std::size_t first = 0;  // the number of the rule's first word
    for (std::size_t i = 0; i < state.Raws.size(); ++i) {
        const std::size_t words = state.Raws[i].Positives.size() + state.Raws[i].Negatives.size();
        // Must run before the numbers are copied below, since it replaces those of charged and
        // hydrogen forms in place.
        auto rule = ReadForms(state.Raws[i], state.Table, numbers.data() + first, state.Errors);
        if (rule && state.Usable[i]) {
            report.Rules.push_back(std::move(*rule));
            // Only kept rules add their numbers, so formNumbers matches report.Rules form by form:
            // "never Fe+3 Cu with I" adds three, for Fe, Cu and I.
            const std::span<const int32_t> formSymbols(numbers.data() + first, words);
            formNumbers.insert(formNumbers.end(), formSymbols.begin(), formSymbols.end());
        }
        // Moves past the words of dropped rules too, or the later rules would read the wrong
        // numbers.
        first += words;
    }
    report.Errors = state.Errors.Take();
    // The numbers go into the scan before it is moved into the report, so that they travel with
    // it.
    state.Table.Scan.NoteFormSymbols(std::move(formNumbers));
    report.Scan = std::move(state.Table.Scan);
    std::stable_sort(report.Errors.begin(), report.Errors.end(),
                     [](const TExclusionError& a, const TExclusionError& b) {
                         return a.LineNumber() < b.LineNumber();
                     });
    return report;
}

TExclusionsReport ReadExclusions(std::string_view bytes, const TPositiveIons& positiveIons,
                                 const TNegativeIons& negativeIons, const std::string& fileName) {
    TExclusionsReader reader(bytes, fileName);
    reader.LearnAll(positiveIons, negativeIons);
    return reader.Finish();
}

TExclusionRules ParseExclusions(std::string_view bytes, const TPositiveIons& positiveIons,
                                const TNegativeIons& negativeIons, const std::string& fileName) {
    TExclusionsReport report = ReadExclusions(bytes, positiveIons, negativeIons, fileName);
    if (!report.Errors.empty()) {
        // The errors are sorted by line, so this is the one nearest the top of the file.
        throw report.Errors.front();
    }
    return std::move(report.Rules);
}

TExclusions LoadExclusions(const std::string& fileName, const TPositiveIons& positiveIons,
                           const TNegativeIons& negativeIons) {
    const std::optional<std::string> bytes = ReadFileIfPresent(fileName);
    if (!bytes) {
        // Nothing was learned here, so the empty scan that goes with the empty rules does not
        // describe the catalogues. An existing but empty file goes on below and does return a scan
        // that has learned them.
        return {};
    }
    TExclusionsReport report = ReadExclusions(*bytes, positiveIons, negativeIons, fileName);
    if (!report.Errors.empty()) {
        throw report.Errors.front();
    }
    return {std::move(report.Rules), std::move(report.Scan)};
}

}  // namespace saltwise
