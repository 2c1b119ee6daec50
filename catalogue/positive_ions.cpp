// anions.txt: the positive ions, with the charges each can have.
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

constexpr std::size_t ChargePieceLength = 2;

// The charges field holds one charge per two bytes, starting at its first
// non-blank byte; even an empty field is converted once, and so fails.
void SplitCharges(std::string_view text, std::vector<int32_t>& charges) {
    charges.clear();
    charges.reserve((text.size() + ChargePieceLength - 1) / ChargePieceLength);
    do {
        const std::string_view piece = text.substr(0, ChargePieceLength);
        charges.push_back(StrToInt(piece));
        text.remove_prefix(piece.size());
    } while (!text.empty());
}

}  // namespace

void ReadPositiveIonLine(std::string_view line, TPositiveIon& positiveIon) {
    positiveIon.Symbol.assign(Trim(Cut(line, SymbolFirstColumn, SymbolLastColumn)));
    positiveIon.Name.assign(Trim(Cut(line, NameFirstColumn, NameLastColumn)));
    SplitCharges(Trim(Cut(line, PositiveIonChargesFirstColumn, PositiveIonChargesLastColumn)),
                 positiveIon.Charges);
}

TPositiveIons ParsePositiveIons(std::string_view bytes, const std::string& fileName) {
    return ReadCatalogue<TPositiveIon>(bytes, fileName, ReadPositiveIonLine);
}

TPositiveIons LoadPositiveIons(const std::string& fileName) {
    return ReportingMemory(fileName,
                           [&] { return ParsePositiveIons(ReadWholeFile(fileName), fileName); });
}

TPositiveIons LoadPositiveIons() {
    return LoadPositiveIons(std::string(PositiveIonsFileName));
}

}  // namespace saltwise
