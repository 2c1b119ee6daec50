/*
 * Checks the text of one catalogue and words every broken rule as a finding, going on after lines
 * that do not load. CheckText drives both public functions: it reads each data line into one
 * reused record, has the rules judge it, and passes the breaks to Report, which words them through
 * Message with the line's context. Repeated ions are known only after that pass, so ReportRepeats
 * walks the bytes a second time and merges its findings in. The order of these steps is what keeps
 * the findings sorted by line.
 */
#include "catalogue/check_report.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_reader.h"
#include "catalogue/columns.h"
#include "catalogue/data_lines.h"
#include "catalogue/display_text.h"
#include "catalogue/errors.h"
#include "catalogue/repeats.h"
#include "catalogue/written_charge.h"

namespace saltwise {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// What a message may name besides the rule: the line's record, when the line
// loads, and the loader's message, when it does not.
struct TLineContext {
    // At most one of the two pointers is set; both are null for a line that did not load and for
    // findings about headers or the whole file.
    const TPositiveIon* PositiveIon = nullptr;
    const TNegativeIon* NegativeIon = nullptr;
    // A view of text owned by the caller, which must outlive the context.
    std::string_view Failure;

    // Needs a record: with both pointers null this dereferences null, so a rule whose message
    // names the ion may be reported only for a line that loaded.
    const std::string& Symbol() const {
        return PositiveIon != nullptr ? PositiveIon->Symbol : NegativeIon->Symbol;
    }
    const std::string& Name() const {
        return PositiveIon != nullptr ? PositiveIon->Name : NegativeIon->Name;
    }
};

// Why a line that does not load fails, by the columns the failure comes from.
std::string_view ReadFailureHint(TRule rule) {
    // Covers just the five rules that Message words with the loader's failure; any other rule gets
    // an empty hint.
    switch (rule) {
        case TRule::LineEndsBeforeNumbers:
            return "the line ends before column 26, where the charges begin; a header or title "
                   "line needs \"*\" in column 1";
        case TRule::NoCharges:
            return "no charges in columns 26 to 35";
        case TRule::ChargesUnreadable:
            return "the charges start in column 26, each a sign and a digit, such as +2+3";
        case TRule::ChargeUnreadable:
            return "the charge stands in columns 26 and 27, a minus sign and a digit, such as -2";
        case TRule::MaxHUnreadable:
            return "column 31 holds the hydrogen count, one digit, or the line ends before it";
        default:
            return {};
    }
}

// Built in place: a catalogue of repeated lines has millions of these.
std::string RepeatedMessage(const TLineContext& context, int64_t firstLine) {
    // With no positive ion set, the negative one is taken for granted, so the context must hold a
    // loaded record.
    std::string message;
    message.reserve(80);
    if (context.PositiveIon != nullptr) {
        message += context.PositiveIon->Symbol;
        message += " with charges ";
        for (const int32_t charge : context.PositiveIon->Charges) {
            message += WrittenCharge(charge);
        }
    } else {
        const TNegativeIon& negativeIon = *context.NegativeIon;
        message += negativeIon.Symbol;
        message += " with charge ";
        message += WrittenCharge(negativeIon.Charge);
        // The count is part of the message because it helps tell entries apart: MaxH 1 gives "and
        // hydrogen count 1", while 0 gives "and no hydrogen count".
        if (negativeIon.MaxH > 0) {
            message += " and hydrogen count ";
            message += std::to_string(negativeIon.MaxH);
        } else {
            message += " and no hydrogen count";
        }
    }
    message += " is listed already on line ";
    message += std::to_string(firstLine);
    return message;
}

// "column 15 of the Name holds a tab (byte 9): ..."
std::string UnsafeCharacterMessage(const TRuleBreak& broken) {
    // The break carries a column of the line, not an offset in the field: 10 still belongs to the
    // Symbol, 11 is the first of the Name.
    const char* field = broken.Value <= static_cast<int64_t>(SymbolLastColumn) ? "Symbol" : "Name";
    const std::string where = "column " + std::to_string(broken.Value) + " of the " + field;
    const auto unsafe = FirstUnsafeCharacter(broken.Spelling);
    if (!unsafe) {
        return where + " holds a character that a screen cannot show";
    }
    // A byte that is not UTF-8 points to the encoding of the whole file, so the advice differs.
    // For a lone byte 0xE9 in column 15 the message reads "column 15 of the Name holds the byte
    // 0xE9, which is not UTF-8: save the file as UTF-8".
    if (!unsafe->IsUtf8) {
        return where + " holds " + DescribeUnsafeCharacter(*unsafe) + ": save the file as UTF-8";
    }
    return where + " holds " + DescribeUnsafeCharacter(*unsafe) +
           ": no typed answer can match it, and a screen or terminal obeys it instead of "
           "showing it; remove it";
}

std::string HydrogenCountOf(const TNegativeIon& negativeIon) {
    return "hydrogen count " + std::to_string(negativeIon.MaxH) + " of " + negativeIon.Symbol;
}

std::string Message(const TRuleBreak& broken, const TLineContext& context) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // rule without a message; until then such a rule gets an empty one.
    switch (broken.Rule) {
        case TRule::ByteOrderMark:
            return "the file begins with a UTF-8 byte-order mark, so its first line is never a "
                   "header line; save the file as UTF-8 without one";
        case TRule::NoIons:
            return "the file lists no ions: each catalogue needs at least one";
        case TRule::EndOfFileByte:
            return "a Ctrl-Z byte (byte 26) ends the file here: the rest of the file is not read";
        case TRule::HeaderWithoutGroup:
            return "header line without a group letter in column 3, such as \"* A\"";
        case TRule::LineEndsBeforeNumbers:
        case TRule::NoCharges:
        case TRule::ChargesUnreadable:
        case TRule::ChargeUnreadable:
        case TRule::MaxHUnreadable:
            // The loader's own message comes first and the columns follow in brackets, so the user
            // sees the same wording as when loading.
            return std::string(context.Failure) + " (" + std::string(ReadFailureHint(broken.Rule)) +
                   ")";
        case TRule::DataBeforeHeader:
            return "data line before the first header line; begin the file with a header line, "
                   "\"*\" in column 1 and the group letter in column 3";
        case TRule::SymbolCut:
            return "the Symbol runs past column 10 into the Name and is cut: a Symbol has at most "
                   "10 bytes, and the Name starts in column 11";
        case TRule::NameCut:
            return "the Name runs past column 25 into the charge and is cut: a Name has at most "
                   "15 bytes (columns 11 to 25)";
        case TRule::TextInColumns28To30:
            return "columns 28 to 30 are not read: a hydrogen count belongs in column 31";
        case TRule::TextAfterLastColumn:
            // The column comes with the break because the two files stop being read at different
            // places, 35 for positive ions and 31 for negative ones.
            return "text after column " + std::to_string(broken.Value) + " is not read";
        case TRule::NoSymbol:
            return "no Symbol in columns 1 to 10";
        case TRule::NoName:
            return "no Name in columns 11 to 25";
        case TRule::UnsafeCharacter:
            return UnsafeCharacterMessage(broken);
        case TRule::ChargeBelowOne:
            // The charge is taken from the break, since a positive ion may list several and only
            // one of them is meant.
            return "charge " + WrittenCharge(broken.Value) + " of " + context.Symbol() +
                   ": every charge of a positive ion must be 1 or more";
        case TRule::ChargeBeyondNumerals:
            return "charge " + WrittenCharge(broken.Value) + " of " + context.Symbol() +
                   ": an ion with several charges may list only charges 1 to 6, which the names "
                   "show as the Roman numerals I to VI";
        case TRule::ChargeListedTwice:
            return "charge " + WrittenCharge(broken.Value) + " of " + context.Symbol() +
                   " is listed twice: list each charge once";
        case TRule::ChargeNotNegative:
            // A negative ion has a single charge, so it is read from the record, which must have
            // loaded.
            return "charge " + WrittenCharge(context.NegativeIon->Charge) + " of " +
                   context.Symbol() + ": the charge of a negative ion must be -1 or lower";
        case TRule::MaxHOutOfRange:
            return HydrogenCountOf(*context.NegativeIon) + ": the hydrogen count must be 0, 1 or 2";
        case TRule::MaxHCancelsCharge:
            return HydrogenCountOf(*context.NegativeIon) + " with charge " +
                   WrittenCharge(context.NegativeIon->Charge) +
                   ": the hydrogens would leave the ion without charge; the count must stay "
                   "below the size of the charge";
        case TRule::MaxHInStemGroup:
            return HydrogenCountOf(*context.NegativeIon) +
                   " in group A: its acid salts would be named without \"hydrogen\" (Ca(HS)2 as "
                   "calcium sulfide); list such an ion in another group, or leave column 31 empty";
        case TRule::StemGroupNameWithoutStemMark:
            return "the Name " + Quoted(context.NegativeIon->Name) +
                   " in group A has no \"_\": its stem is empty, so its compounds are named "
                   "\"... ide\" (lithium ide); write the stem, \"_\" and the rest, such as "
                   "chlor_ine";
        case TRule::StemMarkOutsideStemGroup:
            return "the Name " + Quoted(context.NegativeIon->Name) +
                   " holds \"_\" but the ion is not in group A (column 3 of the header line "
                   "above, upper-case), so compound names show the whole Name with its \"_\"";
        case TRule::NameEndsInNumber:
            return "the Name " + Quoted(context.Name()) +
                   " ends in a sign or a digit: a charge that starts in column 25 instead of 26 "
                   "gives its first byte to the Name, and the compounds are named \"" +
                   context.Name() + " ...\"";
        case TRule::SymbolMisspelt:
            return "the Symbol " + Quoted(context.Symbol()) + " must be written " +
                   Quoted(broken.Spelling) + ": the program recognises it only in that spelling";
        case TRule::Repeated:
            // For this rule the value is the line of the ion's first entry, not a charge or a
            // column.
            return RepeatedMessage(context, broken.Value);
    }
    return {};
}

// Appends in the order of the calls, so callers must report lines in ascending order to keep the
// findings sorted. The default context suits rules whose messages name no ion.
void Report(TFileReport& report, int64_t line, const TRuleBreaks& breaks,
            const TLineContext& context = {}) {
    for (const TRuleBreak& broken : breaks) {
        report.Findings.push_back({SeverityOf(broken.Rule), line, Message(broken, context)});
        // Only the first read failure sets the line; later ones leave it alone, so it stays the
        // place where the loader would stop.
        if (IsReadFailure(broken.Rule) && !report.Unreadable) {
            report.Unreadable = true;
            report.FirstUnreadableLine = line;
        }
    }
}

// Two overloads let the templates below pass their record type without knowing which pointer it
// fills. The braces follow the field order of TLineContext, so reordering its fields would break
// them.
TLineContext ContextOf(const TPositiveIon* positiveIon, std::string_view failure) {
    return {positiveIon, nullptr, failure};
}

TLineContext ContextOf(const TNegativeIon* negativeIon, std::string_view failure) {
    return {nullptr, negativeIon, failure};
}

// The lines that repeat an ion: each read again for its message, and taken
// out of the ions kept, so that these hold the first entry of each ion.
template <typename TRecord, typename TReadLine>
void ReportRepeats(std::string_view bytes, TReadLine readLine,
                   const std::vector<TRepeats::TRepeat>& repeated, TFileReport& report,
                   TKeptIons<TRecord>* kept) {
    // Without repeats the second walk, the merge and the pruning of kept are all skipped, which
    // leaves the usual catalogue at one pass.
    if (repeated.empty()) {
        return;
    }
    // Gathered apart from the main report, because the findings there already run to the end of
    // the file; only the Findings of this one are used.
    TFileReport repeats;
    repeats.Findings.reserve(repeated.size());
    TCatalogueLineReader reader(bytes);
    TRecord record{};
    auto next = repeated.begin();
    // Needs the repeats in ascending line order, as one cursor moves along with the reader. The
    // walk ends at the last repeat, and lines in between are not parsed.
    while (next != repeated.end() && reader.Next()) {
        const TCatalogueLine& line = reader.Line();
        if (line.Number != next->Line) {
            continue;
        }
        // Set by hand because readLine leaves Group as it is.
        record.Group = line.Group;
        readLine(line.Text, record);  // it loaded on the first pass
        Report(repeats, line.Number, {{TRule::Repeated, next->FirstLine}},
               ContextOf(&record, std::string_view()));
        ++next;
    }
    // Both in line order: merged, a line's other findings before its repeat.
    std::vector<TFinding> merged;
    merged.reserve(report.Findings.size() + repeats.Findings.size());
    std::merge(std::make_move_iterator(report.Findings.begin()),
               std::make_move_iterator(report.Findings.end()),
               std::make_move_iterator(repeats.Findings.begin()),
               std::make_move_iterator(repeats.Findings.end()), std::back_inserter(merged),
               [](const TFinding& a, const TFinding& b) { return a.Line < b.Line; });
    report.Findings = std::move(merged);
    if (kept != nullptr) {
        std::size_t to = 0;
        auto skip = repeated.begin();
        for (std::size_t from = 0; from < kept->Ions.size(); ++from) {
            while (skip != repeated.end() && skip->Line < kept->Lines[from]) {
                ++skip;
            }
            if (skip != repeated.end() && skip->Line == kept->Lines[from]) {
                continue;
            }
            kept->Ions[to] = std::move(kept->Ions[from]);
            kept->Lines[to] = kept->Lines[from];
            ++to;
        }
        kept->Ions.resize(to);
        kept->Lines.resize(to);
    }
}

// One pass over the lines: each data line is read into the same record, as
// the loader reads it, and checked; a line that does not load is checked for
// why and the walk goes on. The repeated ions are found at the end.
template <typename TRecord, typename TReadLine, typename TLineBreaks>
TFileReport CheckText(std::string_view bytes, TReadLine readLine, TLineBreaks lineBreaks,
                      TKeptIons<TRecord>* kept, TExclusionsReader* exclusions) {
    TFileReport report;
    Report(report, 1, FileStartBreaks(bytes));
    TCatalogueLineReader reader(bytes);
    TRecord record{};
    TRepeats repeats;
    // Asked before the first Next, while the reader still has the whole text ahead, to size the
    // table once.
    repeats.Reserve(reader.MostRecordsLeft());
    // Declared outside the loop because the context only views it; it keeps an old message while
    // later lines load, and only the read-failure messages print it.
    std::string failure;
    while (reader.Next()) {
        const TCatalogueLine& line = reader.Line();
        if (line.IsHeader) {
            Report(report, line.Number, HeaderLineBreaks(line));
            continue;
        }
        // Counted before the read, so a data line that does not load is an entry too.
        ++report.Entries;
        record.Group = line.Group;
        // Turned to null on failure, which tells the rules to look for why the line failed. The
        // record then mixes fields of this line with those of an earlier one, so nothing below may
        // use it.
        const TRecord* loaded = &record;
        try {
            // Only TRunTimeError counts as a bad line; other exceptions, such as std::bad_alloc,
            // end the check and reach the caller.
            readLine(line.Text, record);
        } catch (const TRunTimeError& error) {
            failure = error.what();
            loaded = nullptr;
        }
        const TLineContext context = ContextOf(loaded, failure);
        Report(report, line.Number, lineBreaks(line, loaded), context);
        if (loaded != nullptr) {
            // Lines that failed are left out, so an ion is never compared by half-read fields.
            repeats.Meet(record, line.Number);
            if (exclusions != nullptr) {
                exclusions->Learn(record);
            }
            if (kept != nullptr) {
                if (kept->Ions.size() < TKeptIons<TRecord>::MostKept) {
                    // A copy, because the next data line overwrites the record.
                    kept->Ions.push_back(record);
                    kept->Lines.push_back(line.Number);
                } else {
                    kept->All = false;
                }
            }
        }
    }
    // Must come before the Ctrl-Z finding: on a shared line the repeat then stands ahead of the
    // notice that the file ends there.
    ReportRepeats(bytes, readLine, repeats.Repeats(), report, kept);
    // Every line read stands above the Ctrl-Z byte, or on its line.
    if (const int64_t endOfFile = EndOfFileLine(bytes); endOfFile > 0) {
        Report(report, endOfFile, TRuleBreaks{{TRule::EndOfFileByte}});
    }
    // What concerns the whole file stands on line 0, so it goes first.
    TFileReport whole;
    Report(whole, 0, FileEndBreaks(report.Entries));
    report.Findings.insert(report.Findings.begin(), std::make_move_iterator(whole.Findings.begin()),
                           std::make_move_iterator(whole.Findings.end()));
    return report;
}

}  // namespace

// The line reader and the rule function must both fit the record type named in the template
// argument; kept and exclusions may each be null, which skips that collecting.
TFileReport CheckPositiveIonsText(std::string_view bytes, TKeptIons<TPositiveIon>* kept,
                                  TExclusionsReader* exclusions) {
    return CheckText<TPositiveIon>(bytes, ReadPositiveIonLine, PositiveIonLineBreaks, kept,
                                   exclusions);
}

TFileReport CheckNegativeIonsText(std::string_view bytes, TKeptIons<TNegativeIon>* kept,
                                  TExclusionsReader* exclusions) {
    return CheckText<TNegativeIon>(bytes, ReadNegativeIonLine, NegativeIonLineBreaks, kept,
                                   exclusions);
}

}  // namespace saltwise
