// cations.txt: the negative ions, with one charge and a hydrogen count each.
#include <string>
#include <utility>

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
TCation ParseCationLine(std::string_view line, char group) {
    std::string symbol(Trim(Cut(line, 1, 10)));
    std::string name(Trim(Cut(line, 11, 25)));
    const int32_t charge = StrToInt(Cut(line, 26, 27));
    const int32_t maxH = ParseMaxH(line);
    return TCation{group, std::move(symbol), std::move(name), charge, maxH};
}

}  // namespace

TCations ParseCations(std::string_view bytes, const std::string& fileName) {
    return ReadCatalogue<TCation>(bytes, fileName, ParseCationLine);
}

TCations LoadCations(const std::string& fileName) {
    return ParseCations(ReadWholeFile(fileName), fileName);
}

TCations LoadCations() {
    return LoadCations("cations.txt");
}

}  // namespace saltwise
