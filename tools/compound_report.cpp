/*
 * Turns findings about compounds into warnings, each placed on a line of one of the two catalogue
 * files. CompoundWarnings picks the file and line from the kind of finding, and Message words it
 * with the help of TCompoundWriter, which follows the indexes in a compound back to its ions and
 * their lines. The warnings keep the order of the findings.
 */
#include "tools/compound_report.h"

#include <string>

#include "exercise/compound_texts.h"

namespace saltwise {
namespace {

constexpr std::size_t AnionsFileIndex = 0;
constexpr std::size_t CationsFileIndex = 1;

// Holds references to the caller's ions and file names, so it must not outlive them. A compound's
// index selects from Ions and Lines alike, so the two must run in parallel, and it is used without
// a range check.
class TCompoundWriter {
public:
    TCompoundWriter(const TKeptIons<TAnion>& anions, const TKeptIons<TCation>& cations,
                    const std::string& anionsFile, const std::string& cationsFile)
        : anions_(anions), cations_(cations), anionsFile_(anionsFile), cationsFile_(cationsFile) {}

    const TAnion& Anion(const TCompound& c) const {
        return anions_.Ions[static_cast<std::size_t>(c.AnionIndex)];
    }
    const TCation& Cation(const TCompound& c) const {
        return cations_.Ions[static_cast<std::size_t>(c.CationIndex)];
    }
    int64_t AnionLine(const TCompound& c) const {
        return anions_.Lines[static_cast<std::size_t>(c.AnionIndex)];
    }
    int64_t CationLine(const TCompound& c) const {
        return cations_.Lines[static_cast<std::size_t>(c.CationIndex)];
    }

    std::string Formula(const TCompound& c) const {
        return FormulaOf(anions_.Ions, cations_.Ions, c);
    }
    std::string Name(const TCompound& c) const {
        return "\"" + NameOf(anions_.Ions, cations_.Ions, c) + "\"";
    }

    // The compound's ions as the forms of exclusions.txt write them, and where
    // they stand: Pb+2 (anions.txt:27) with O2 (cations.txt:13).
    std::string Ions(const TCompound& c) const {
        const TAnion& anion = Anion(c);
        // ChargeIndex selects one of the ion's listed charges: with charges 2 and 3, index 1 gives
        // +3.
        const int32_t charge = anion.Charges[static_cast<std::size_t>(c.ChargeIndex)];
        std::string negative = Cation(c).Symbol;
        // A count of 1 is left unwritten: with Symbol PO4, 0 hydrogens give PO4, 1 gives HPO4 and
        // 2 give H2PO4.
        if (c.Hydrogens == 1) {
            negative = "H" + negative;
        } else if (c.Hydrogens > 1) {
            negative = "H" + std::to_string(c.Hydrogens) + negative;
        }
        return anion.Symbol + (charge >= 0 ? "+" : "") + std::to_string(charge) + " (" +
               anionsFile_ + ":" + std::to_string(AnionLine(c)) + ") with " + negative + " (" +
               cationsFile_ + ":" + std::to_string(CationLine(c)) + ")";
    }

private:
    const TKeptIons<TAnion>& anions_;
    const TKeptIons<TCation>& cations_;
    const std::string& anionsFile_;
    const std::string& cationsFile_;
};

std::string Message(const TCompoundFinding& finding, const TCompoundWriter& w) {
    const TCompound& a = finding.First;
    const TCompound& b = finding.Second;
    // What the two compounds share is written once, and the ions of each follow to show which
    // lines it comes from. HydroAcid concerns a single compound and reads First alone.
    switch (finding.Issue) {
        case TCompoundIssue::FormulaUnderTwoNames:
            return "one formula under two names: " + w.Formula(a) + " is " + w.Name(a) + " from " +
                   w.Ions(a) + " and " + w.Name(b) + " from " + w.Ions(b) +
                   "; keep one of them out in exclusions.txt";
        case TCompoundIssue::NameOfTwoFormulas:
            return "one name for two formulas: \"" + finding.Text + "\" is " + w.Formula(a) +
                   " from " + w.Ions(a) + " and " + w.Formula(b) + " from " + w.Ions(b) +
                   "; keep one of them out in exclusions.txt, or name the ions apart";
        case TCompoundIssue::SameCompoundTwice:
            return "the same compound from two lines: " + w.Formula(b) + " " + w.Name(b) +
                   " comes from " + w.Ions(a) + " and from " + w.Ions(b) +
                   "; an exercise asks it once, but draws it twice as often as the others";
        case TCompoundIssue::HydroAcid:
            return "hydrogen with " + w.Cation(a).Symbol + " is named " + w.Name(a) +
                   ": only the halogens and the chalcogens form acids named hydro-...-ic acid; "
                   "keep it out in exclusions.txt: never H with " +
                   w.Cation(a).Symbol;
    }
    // Reached if Issue holds a value outside the cases above; the message is then empty.
    return {};
}

}  // namespace

std::vector<TCompoundWarning> CompoundWarnings(const std::vector<TCompoundFinding>& findings,
                                               const TKeptIons<TAnion>& anions,
                                               const TKeptIons<TCation>& cations,
                                               const std::string& anionsFile,
                                               const std::string& cationsFile) {
    const TCompoundWriter writer(anions, cations, anionsFile, cationsFile);
    std::vector<TCompoundWarning> warnings;
    for (const TCompoundFinding& finding : findings) {
        const bool onNegative = finding.Issue == TCompoundIssue::HydroAcid;
        const TCompound& where = onNegative ? finding.First : finding.Second;
        warnings.push_back(
            {onNegative ? CationsFileIndex : AnionsFileIndex,
             {TSeverity::Warning, onNegative ? writer.CationLine(where) : writer.AnionLine(where),
              Message(finding, writer)}});
    }
    return warnings;
}

}  // namespace saltwise
