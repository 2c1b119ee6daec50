// cations.txt: the negative ions, with one charge and a hydrogen count each.
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_files.h"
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
    return line.size() >= NegativeIonMaxHColumn
               ? StrToInt(Cut(line, NegativeIonMaxHColumn, NegativeIonMaxHColumn))
               : 0;
}

}  // namespace

// The charge is cut and converted untrimmed; the fields are converted in
// column order, so the first bad one is reported.
void ReadNegativeIonLine(std::string_view line, TNegativeIon& negativeIon) {
    negativeIon.Symbol.assign(Trim(Cut(line, SymbolFirstColumn, SymbolLastColumn)));
    negativeIon.Name.assign(Trim(Cut(line, NameFirstColumn, NameLastColumn)));
    negativeIon.Charge =
        StrToInt(Cut(line, NegativeIonChargeFirstColumn, NegativeIonChargeLastColumn));
    negativeIon.MaxH = ParseMaxH(line);
}

TNegativeIons ParseNegativeIons(std::string_view bytes, const std::string& fileName) {
    return ReadCatalogue<TNegativeIon>(bytes, fileName, ReadNegativeIonLine);
}

TNegativeIons LoadNegativeIons(const std::string& fileName) {
    return ReportingMemory(fileName,
                           [&] { return ParseNegativeIons(ReadWholeFile(fileName), fileName); });
}

TNegativeIons LoadNegativeIons() {
    return LoadNegativeIons(std::string(NegativeIonsFileName));
}

}  // namespace saltwise
