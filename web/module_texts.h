// The module's side of the crossing to the page's JavaScript: the texts a
// call brings, and the block its result goes back in (web/packed_texts.h).
// Built only by emscripten, into the page's modules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_set.h"

namespace saltwise {

// The texts of a call's block; none for a block that is not one.
std::vector<std::string> CallTexts(const char* block, std::size_t size);

// A call's texts by their index, "" past the last.
class TCallArguments {
public:
    TCallArguments(const char* block, std::size_t size) : texts_(CallTexts(block, size)) {}
    // The text at index, or "" when the call brings fewer.
    const std::string& operator[](std::size_t index) const {
        return index < texts_.size() ? texts_[index] : none_;
    }

private:
    std::vector<std::string> texts_;
    std::string none_;
};

// The result texts as a block that the page reads and frees: its size in
// four bytes, then the packed texts.
char* ResultBlock(const std::vector<std::string>& texts);

// The four files a call hands the module: both catalogues, the exclusions
// and the names.
struct TCallFiles {
    TCatalogueText PositiveIons;
    TCatalogueText NegativeIons;
    TCatalogueText Exclusions;
    TCatalogueText Names;
};

// The call's files, their names the call's texts from index and their bytes
// handed beside the block (web/page_api.js), copied into the module's memory
// here: running out of it throws std::bad_alloc, a size past what it can hold
// std::length_error. reading names each file while its bytes are copied, and
// is "" afterwards.
TCallFiles CallFiles(const TCallArguments& texts, std::size_t index, std::string& reading);

// A whole number that crossed as text, such as a seed; 0 when it is none.
uint32_t TextNumber(const std::string& text);

// A yes or no as it crosses: "1" or "".
std::string FlagText(bool flag);

}  // namespace saltwise
