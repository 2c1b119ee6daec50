// cations.txt: the negative ions, with one charge and a hydrogen count each.
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_reader.h"
#include "catalogue/file_reader.h"
#include "catalogue/integer.h"
#include "catalogue/lines.h"

namespace saltwise {
namespace {

constexpr std::size_t MaxHColumn = 31;

// Column 31, when the line reaches it; a line that ends earlier has no hydrogens.
int32_t ParseMaxH(std::string_view line) {
    return line.size() >= MaxHColumn ? StrToInt(Cut(line, MaxHColumn, MaxHColumn)) : 0;
}

// Columns 1-10 symbol, 11-25 name, 26-27 charge (not trimmed), 31 hydrogens.
// The fields are converted in column order, so the first bad one is reported.
void ReadCationLine(std::string_view line, TCation& cation) {
    cation.Symbol.assign(Trim(Cut(line, 1, 10)));
    cation.Name.assign(Trim(Cut(line, 11, 25)));
    cation.Charge = StrToInt(Cut(line, 26, 27));
    cation.MaxH = ParseMaxH(line);
}

}  // namespace

TCations ParseCations(std::string_view bytes, const std::string& fileName) {
    return ReadCatalogue<TCation>(bytes, fileName, ReadCationLine);
}

TCations LoadCations(const std::string& fileName) {
    return ParseCations(ReadWholeFile(fileName), fileName);
}

TCations LoadCations() {
    return LoadCations("cations.txt");
}

}  // namespace saltwise
