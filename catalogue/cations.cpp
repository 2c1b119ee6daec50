// cations.txt: the negative ions, with one charge and a hydrogen count each.
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_reader.h"
#include "catalogue/columns.h"
#include "catalogue/data_lines.h"
#include "catalogue/file_reader.h"
#include "catalogue/integer.h"
#include "catalogue/lines.h"

namespace saltwise {
namespace {

// Column 31, when the line reaches it; a line that ends earlier has no hydrogens.
int32_t ParseMaxH(std::string_view line) {
    return line.size() >= CationMaxHColumn ? StrToInt(Cut(line, CationMaxHColumn, CationMaxHColumn))
                                           : 0;
}

}  // namespace

// The charge is cut and converted untrimmed; the fields are converted in
// column order, so the first bad one is reported.
void ReadCationLine(std::string_view line, TCation& cation) {
    cation.Symbol.assign(Trim(Cut(line, SymbolFirstColumn, SymbolLastColumn)));
    cation.Name.assign(Trim(Cut(line, NameFirstColumn, NameLastColumn)));
    cation.Charge = StrToInt(Cut(line, CationChargeFirstColumn, CationChargeLastColumn));
    cation.MaxH = ParseMaxH(line);
}

TCations ParseCations(std::string_view bytes, const std::string& fileName) {
    return ReadCatalogue<TCation>(bytes, fileName, ReadCationLine);
}

TCations LoadCations(const std::string& fileName) {
    return ReportingMemory(fileName,
                           [&] { return ParseCations(ReadWholeFile(fileName), fileName); });
}

TCations LoadCations() {
    return LoadCations("cations.txt");
}

}  // namespace saltwise
