/*
 * Turns each finding about compounds into one warning: a file index, a line number and a sentence.
 * CompoundWarnings makes one writer over the kept ions and the file names, picks for each finding
 * the ion line to point at, and leaves the wording to Message. Message chooses the sentence by the
 * kind of issue and has the writer fill in formulas, names and places. The compounds hold only
 * indexes, so the kept ions passed in must be those the findings were made from.
 */
#include "exercise/compound_report.h"

#include <string>

#include "catalogue/written_charge.h"
#include "exercise/compound_texts.h"
#include "exercise/ion_text.h"

namespace saltwise {
namespace {

// These values go into TCompoundWarning::File, so they must keep to the numbering given at its
// declaration.
constexpr std::size_t PositiveIonsFileIndex = 0;
constexpr std::size_t NegativeIonsFileIndex = 1;

// Resolves a compound's indexes against the kept ions. It holds references only, so the ions and
// the file names must outlive it; CompoundWarnings keeps it no longer than its own call.
class TCompoundWriter {
public:
    TCompoundWriter(const TKeptIons<TPositiveIon>& positiveIons,
                    const TKeptIons<TNegativeIon>& negativeIons,
                    const std::string& positiveIonsFile, const std::string& negativeIonsFile)
        : positiveIons_(positiveIons),
          negativeIons_(negativeIons),
          positiveIonsFile_(positiveIonsFile),
          negativeIonsFile_(negativeIonsFile) {}

    // Ions and Lines run side by side: index 3 gives the fourth ion here and that ion's line in
    // PositiveIonLine. The index is not checked, so it must lie within the list.
    const TPositiveIon& PositiveIon(const TCompound& c) const {
        return positiveIons_.Ions[static_cast<std::size_t>(c.PositiveIonIndex)];
    }
    const TNegativeIon& NegativeIon(const TCompound& c) const {
        return negativeIons_.Ions[static_cast<std::size_t>(c.NegativeIonIndex)];
    }
    int64_t PositiveIonLine(const TCompound& c) const {
        return positiveIons_.Lines[static_cast<std::size_t>(c.PositiveIonIndex)];
    }
    int64_t NegativeIonLine(const TCompound& c) const {
        return negativeIons_.Lines[static_cast<std::size_t>(c.NegativeIonIndex)];
    }

    std::string Formula(const TCompound& c) const {
        return FormulaOf(positiveIons_.Ions, negativeIons_.Ions, c);
    }
    std::string Name(const TCompound& c) const {
        return "\"" + NameOf(positiveIons_.Ions, negativeIons_.Ions, c) + "\"";
    }

    // The compound's ions as the forms of exclusions.txt write them, and where
    // they stand: Pb+2 (anions.txt:27) with O2 (cations.txt:13).
    std::string Ions(const TCompound& c) const {
        const TPositiveIon& positiveIon = PositiveIon(c);
        // ChargeIndex is a place in the ion's Charges, not a charge: with Charges {2, 4}, index 1
        // gives 4.
        const int32_t charge = positiveIon.Charges[static_cast<std::size_t>(c.ChargeIndex)];
        const std::string negative = HydrogenatedSymbol(NegativeIon(c).Symbol, c.Hydrogens);
        return positiveIon.Symbol + WrittenCharge(charge) + " (" + positiveIonsFile_ + ":" +
               std::to_string(PositiveIonLine(c)) + ") with " + negative + " (" +
               negativeIonsFile_ + ":" + std::to_string(NegativeIonLine(c)) + ")";
    }

private:
    const TKeptIons<TPositiveIon>& positiveIons_;
    const TKeptIons<TNegativeIon>& negativeIons_;
    const std::string& positiveIonsFile_;
    const std::string& negativeIonsFile_;
};

std::string Message(const TCompoundFinding& finding, const TCompoundWriter& w) {
    const TCompound& a = finding.First;
    const TCompound& b = finding.Second;
    switch (finding.Issue) {
        case TCompoundIssue::FormulaUnderTwoNames:
            return "one formula under two names: " + w.Formula(a) + " is " + w.Name(a) + " from " +
                   w.Ions(a) + " and " + w.Name(b) + " from " + w.Ions(b) +
                   "; keep one of them out in exclusions.txt";
        case TCompoundIssue::NameOfTwoFormulas:
            // The shared name is taken from the finding's Text, so the quotes that Name would add
            // are written here.
            return "one name for two formulas: \"" + finding.Text + "\" is " + w.Formula(a) +
                   " from " + w.Ions(a) + " and " + w.Formula(b) + " from " + w.Ions(b) +
                   "; keep one of them out in exclusions.txt, or name the ions apart";
        case TCompoundIssue::SameCompoundTwice:
            return "the same compound from two lines: " + w.Formula(b) + " " + w.Name(b) +
                   " comes from " + w.Ions(a) + " and from " + w.Ions(b) +
                   "; an exercise asks it once, but draws it twice as often as the others";
        case TCompoundIssue::HydroAcid:
            return "hydrogen with " + w.NegativeIon(a).Symbol + " is named " + w.Name(a) +
                   ": only the halogens and the chalcogens form acids named hydro-...-ic acid; "
                   "keep it out in exclusions.txt: never H with " +
                   w.NegativeIon(a).Symbol;
    }
    // An issue without a case above gives an empty message.
    return {};
}

}  // namespace

std::vector<TCompoundWarning> CompoundWarnings(const std::vector<TCompoundFinding>& findings,
                                               const TKeptIons<TPositiveIon>& positiveIons,
                                               const TKeptIons<TNegativeIon>& negativeIons,
                                               const std::string& positiveIonsFile,
                                               const std::string& negativeIonsFile) {
    const TCompoundWriter writer(positiveIons, negativeIons, positiveIonsFile, negativeIonsFile);
    std::vector<TCompoundWarning> warnings;
    for (const TCompoundFinding& finding : findings) {
        // A hydro acid finding is about its negative ion, so it points at that ion's line, taken
        // from First, the one compound its message uses. The other issues point at the positive
        // ion of Second, while their messages give the lines of both compounds.
        const bool onNegative = finding.Issue == TCompoundIssue::HydroAcid;
        const TCompound& where = onNegative ? finding.First : finding.Second;
        warnings.push_back(
            {onNegative ? NegativeIonsFileIndex : PositiveIonsFileIndex,
             {TSeverity::Warning,
              onNegative ? writer.NegativeIonLine(where) : writer.PositiveIonLine(where),
              Message(finding, writer)}});
    }
    return warnings;
}

}  // namespace saltwise
