/*
 * Makes benchmark catalogues by walking two fixed tables of 22 rows round and round, entry i
 * coming from row i % 22. The Sample functions return the rows as records, and the Text functions
 * write the same rows as file lines with group headers. The Distinct functions do likewise but
 * append Suffix to each Symbol, so that repeated rows differ. SampleRulesText draws on the same
 * tables for its exclusion rules. The output depends on the arguments and the tables alone, so
 * runs are repeatable.
 */
#include "bench/ions.h"

#include <array>
#include <string>
#include <string_view>

#include "tests/support/catalogue_rows.h"

namespace saltwise::bench {
namespace {

// One positive ion of the table. Charges stays as text because the file writers copy it unchanged;
// ChargesOf turns it into numbers for the records and rules.
struct TPositiveIonRow {
    char Group;
    std::string_view Symbol;
    std::string_view Name;
    std::string_view Charges;  // as written in columns 26 to 35
};

// One negative ion of the table. Charge carries its sign, and a MaxH of 0 is written to the file
// as an empty column.
struct TNegativeIonRow {
    char Group;
    std::string_view Symbol;
    std::string_view Name;
    int32_t Charge;
    int32_t MaxH;
};

// Row order decides the headers: the first round gives four (M, N, H, M), and later rounds three,
// since the last row and the first are both M.
constexpr std::array<TPositiveIonRow, 22> PositiveIonRows = {{
    {'M', "Na", "sodium", "+1"},       {'M', "K", "potassium", "+1"},
    {'M', "Li", "lithium", "+1"},      {'M', "Ag", "silver", "+1"},
    {'N', "NH4", "ammonium", "+1"},    {'H', "H", "hydrogen", "+1"},
    {'M', "Mg", "magnesium", "+2"},    {'M', "Ca", "calcium", "+2"},
    {'M', "Ba", "barium", "+2"},       {'M', "Zn", "zinc", "+2"},
    {'M', "Cd", "cadmium", "+2"},      {'M', "Cu", "copper", "+1+2"},
    {'M', "Fe", "iron", "+2+3"},       {'M', "Co", "cobalt", "+2+3"},
    {'M', "Ni", "nickel", "+2+3"},     {'M', "Mn", "manganese", "+2+3+4+6"},
    {'M', "Sn", "tin", "+2+4"},        {'M', "Pb", "lead", "+2+4"},
    {'M', "Hg", "mercury", "+1+2"},    {'M', "Al", "aluminium", "+3"},
    {'M', "Cr", "chromium", "+2+3+6"}, {'M', "Sr", "strontium", "+2"},
}};

// Group A comes first, then B, so every round of the table writes two headers.
constexpr std::array<TNegativeIonRow, 22> NegativeIonRows = {{
    {'A', "Cl", "chlor_ine", -1, 0},     {'A', "Br", "brom_ine", -1, 0},
    {'A', "I", "iod_ine", -1, 0},        {'A', "F", "fluor_ine", -1, 0},
    {'A', "O", "ox_ygen", -2, 0},        {'A', "S", "sulf_ur", -2, 1},
    {'A', "N", "nitr_ogen", -3, 0},      {'B', "OH", "hydroxide", -1, 0},
    {'B', "CN", "cyanide", -1, 0},       {'B', "O2", "peroxide", -2, 0},
    {'B', "NO3", "nitrate", -1, 0},      {'B', "NO2", "nitrite", -1, 0},
    {'B', "SO4", "sulfate", -2, 1},      {'B', "SO3", "sulfite", -2, 1},
    {'B', "CO3", "carbonate", -2, 1},    {'B', "PO4", "phosphate", -3, 2},
    {'B', "ClO4", "perchlorate", -1, 0}, {'B', "MnO4", "permanganate", -1, 0},
    {'B', "CrO4", "chromate", -2, 0},    {'B', "P2O7", "diphosphate", -4, 2},
    {'B', "PHO3", "phosphonate", -2, 1}, {'B', "CH3COO", "acetate", -1, 0},
}};

// Reads the digit after each sign, so every charge must be one sign and one digit: "+2+3+6" is
// read at indexes 1, 3 and 5 and gives 2, 3, 6. The sign itself is not looked at.
std::vector<int32_t> ChargesOf(std::string_view written) {
    std::vector<int32_t> charges;
    for (size_t i = 1; i < written.size(); i += 2) {
        charges.push_back(written[i] - '0');
    }
    return charges;
}

// Three characters that make the Symbol of the entry numbered index, cycling
// through the table of `rows` rows, one of its own: the number of the cycle in
// base 36, digits and lower-case letters, so that they never merge with a
// Symbol of the table, and the longest Symbol stays within 9 bytes.
std::string Suffix(int64_t index, std::size_t rows) {
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    // With 22 rows, indexes 0 to 21 are cycle 0 and give "000", index 22 gives "001", and index
    // 792 (cycle 36) gives "010". After 36 * 36 * 36 = 46,656 cycles the suffixes start again.
    int64_t cycle = index / static_cast<int64_t>(rows);
    std::string suffix(3, '0');
    // Fills from the right, lowest digit first; places not needed come out as '0', which keeps the
    // length fixed at three.
    for (int position = 2; position >= 0; --position) {
        suffix[static_cast<std::size_t>(position)] = digits[static_cast<std::size_t>(cycle % 36)];
        cycle /= 36;
    }
    return suffix;
}

// A header line wherever the group changes, then the line of the entry.
template <typename TRow>
void AppendEntry(std::string& text, const TRow& row, int64_t index, char& group,
                 std::string_view title, const std::string& line) {
    // The caller keeps group between calls, so it holds the letter of the last header written. It
    // is updated before the header is built, which therefore shows the new group.
    if (index == 0 || row.Group != group) {
        group = row.Group;
        text += "* ";
        text += group;
        text += title;
        text += '\n';
    }
    text += line;
    text += '\n';
}

}  // namespace

// Passes the same i that chose the row, so the entries of one round share a suffix and differ by
// their table Symbol: entry 0 is "Na000", entry 22 is "Na001".
TPositiveIons DistinctPositiveIons(int32_t count) {
    TPositiveIons positiveIons = SamplePositiveIons(count);
    for (int32_t i = 0; i < count; ++i) {
        positiveIons[static_cast<std::size_t>(i)].Symbol += Suffix(i, PositiveIonRows.size());
    }
    return positiveIons;
}

// MaxH stays as in the table here, also for S of group A, whose count DistinctNegativeIonsText
// leaves out.
TNegativeIons DistinctNegativeIons(int32_t count) {
    TNegativeIons negativeIons = SampleNegativeIons(count);
    for (int32_t i = 0; i < count; ++i) {
        negativeIons[static_cast<std::size_t>(i)].Symbol += Suffix(i, NegativeIonRows.size());
    }
    return negativeIons;
}

std::string DistinctPositiveIonsText(int64_t dataLines) {
    std::string text;
    // An estimate of the bytes per line that saves regrowth; the string still grows if the text is
    // longer.
    text.reserve(static_cast<std::size_t>(dataLines) * 36);
    // Matches no group letter of the table.
    char group = 0;
    for (int64_t i = 0; i < dataLines; ++i) {
        const TPositiveIonRow& row =
            PositiveIonRows[static_cast<std::size_t>(i) % PositiveIonRows.size()];
        AppendEntry(text, row, i, group, " positive ions",
                    test::Row(std::string(row.Symbol) + Suffix(i, PositiveIonRows.size()), row.Name,
                              row.Charges));
    }
    return text;
}

std::string DistinctNegativeIonsText(int64_t dataLines) {
    std::string text;
    text.reserve(static_cast<std::size_t>(dataLines) * 32);
    char group = 0;
    for (int64_t i = 0; i < dataLines; ++i) {
        const TNegativeIonRow& row =
            NegativeIonRows[static_cast<std::size_t>(i) % NegativeIonRows.size()];
        // Matters for S, the one row of group A whose MaxH is not 0.
        const int32_t maxH = row.Group == 'A' ? 0 : row.MaxH;
        AppendEntry(text, row, i, group, " negative ions",
                    test::NegativeIonRow(
                        std::string(row.Symbol) + Suffix(i, NegativeIonRows.size()), row.Name,
                        std::to_string(row.Charge), maxH != 0 ? std::to_string(maxH) : ""));
    }
    return text;
}

// The steps 7 and 5 share no factor with 22, so each side visits its whole table before repeating;
// the pairs of rows recur every 22 rules. Rule 0 is "never Na with F", rule 1 "never Ca+2 with CN"
// and rule 3 "allow Sr+2 with CrO4".
std::string SampleRulesText(int32_t rules) {
    std::string text = "# rules for the benchmark\n";
    for (int32_t i = 0; i < rules; ++i) {
        const TPositiveIonRow& positiveIon =
            PositiveIonRows[static_cast<std::size_t>(i * 7) % PositiveIonRows.size()];
        const TNegativeIonRow& negativeIon =
            NegativeIonRows[static_cast<std::size_t>(i * 5 + 3) % NegativeIonRows.size()];
        text += i % 4 == 3 ? "allow " : "never ";
        // Rules 69, 139 and so on have "*" on the positive side. Together with the test for 49
        // below, rule 349 is the first with "*" on both sides.
        if (i % 70 == 69) {
            text += "*";
        } else {
            text += positiveIon.Symbol;
            const std::vector<int32_t> charges = ChargesOf(positiveIon.Charges);
            // Odd rules name a charge, and i / 2 varies which: rule 11 takes Cu with 5 % 2 = 1 and
            // writes "Cu+2", rule 33 takes it with 16 % 2 = 0 and writes "Cu+1".
            if (i % 2 == 1) {
                text +=
                    "+" + std::to_string(charges[static_cast<std::size_t>(i / 2) % charges.size()]);
            }
        }
        text += " with ";
        if (i % 50 == 49) {
            text += "*";
        } else if (negativeIon.MaxH > 0 && i % 3 == 0) {
            // Adds a single H, and only to ions whose MaxH allows one: rule 12 reaches P2O7 and
            // writes "HP2O7".
            text += "H" + std::string(negativeIon.Symbol);
        } else {
            text += negativeIon.Symbol;
        }
        text += "\n";
    }
    return text;
}

// Copies the table's views into strings the records own. A count of 0 gives an empty list; count
// must not be negative, since it is cast to an unsigned size.
TPositiveIons SamplePositiveIons(int32_t count) {
    TPositiveIons positiveIons;
    positiveIons.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const TPositiveIonRow& row =
            PositiveIonRows[static_cast<size_t>(i) % PositiveIonRows.size()];
        positiveIons.push_back(
            {row.Group, std::string(row.Symbol), std::string(row.Name), ChargesOf(row.Charges)});
    }
    return positiveIons;
}

TNegativeIons SampleNegativeIons(int32_t count) {
    TNegativeIons negativeIons;
    negativeIons.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const TNegativeIonRow& row =
            NegativeIonRows[static_cast<size_t>(i) % NegativeIonRows.size()];
        negativeIons.push_back(
            {row.Group, std::string(row.Symbol), std::string(row.Name), row.Charge, row.MaxH});
    }
    return negativeIons;
}

// Symbols repeat after 22 data lines, as no suffix is added. Header lines come on top of
// dataLines: 22 data lines make 26 lines of text.
std::string PositiveIonsText(int64_t dataLines) {
    std::string text;
    char group = 0;
    text.reserve(static_cast<size_t>(dataLines) * 36);
    for (int64_t i = 0; i < dataLines; ++i) {
        const TPositiveIonRow& row =
            PositiveIonRows[static_cast<size_t>(i) % PositiveIonRows.size()];
        // A header is due at the start and whenever the row's group differs from the last one
        // written.
        if (i == 0 || row.Group != group) {
            group = row.Group;
            text += "* ";
            text += group;
            text += " positive ions\n";
        }
        text += test::Row(row.Symbol, row.Name, row.Charges);
        text += '\n';
    }
    return text;
}

std::string NegativeIonsText(int64_t dataLines) {
    std::string text;
    char group = 0;
    text.reserve(static_cast<size_t>(dataLines) * 32);
    for (int64_t i = 0; i < dataLines; ++i) {
        const TNegativeIonRow& row =
            NegativeIonRows[static_cast<size_t>(i) % NegativeIonRows.size()];
        if (i == 0 || row.Group != group) {
            group = row.Group;
            text += "* ";
            text += group;
            text += " negative ions\n";
        }
        // The charge is written with its minus sign, as "-2", and unlike in
        // DistinctNegativeIonsText the hydrogen count of S is kept.
        text += test::NegativeIonRow(row.Symbol, row.Name, std::to_string(row.Charge),
                                     row.MaxH != 0 ? std::to_string(row.MaxH) : "");
        text += '\n';
    }
    return text;
}

}  // namespace saltwise::bench
