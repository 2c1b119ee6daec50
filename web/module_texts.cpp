/*
 * Moves texts and file bytes from JavaScript into C++ and results back out. CallTexts unpacks a
 * call's block, CallFiles pairs some of those texts, as file names, with bytes fetched through the
 * two imported functions, and ResultBlock packs an answer into memory that the page frees.
 */
#include "web/module_texts.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include "web/packed_texts.h"

// The page's side, in web/page_imports.js: the size of the file handed to the
// call at index, and its bytes copied to to.
extern "C" {
double saltwise_file_size(uint32_t index);
void saltwise_file_copy(uint32_t index, char* to);
}

namespace saltwise {
namespace {

std::string CallFileBytes(uint32_t index) {
    const double size = saltwise_file_size(index);
    std::string bytes;
    // Written as a negated <= so that NaN is refused too, and tested before the cast, because
    // converting a double that size_t cannot hold is undefined.
    if (!(size <= static_cast<double>(bytes.max_size()))) {
        throw std::length_error("file");
    }
    bytes.resize(static_cast<std::size_t>(size));
    if (!bytes.empty()) {
        saltwise_file_copy(index, bytes.data());
    }
    return bytes;
}

}  // namespace

std::vector<std::string> CallTexts(const char* block, std::size_t size) {
    if (block == nullptr) {
        return {};
    }
    return UnpackTexts(std::string_view(block, size)).value_or(std::vector<std::string>{});
}

char* ResultBlock(const std::vector<std::string>& texts) {
    const std::string packed = PackTexts(texts);
    const auto size = static_cast<uint32_t>(packed.size());
    // The stored size counts the packed bytes only: for the single text "ab" it is 6, and the
    // block takes 10 bytes.
    auto* block = static_cast<char*>(std::malloc(sizeof size + packed.size()));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, packed.data(), packed.size());
    return block;
}

TCallFiles CallFiles(const TCallArguments& texts, std::size_t index, std::string& reading) {
    TCallFiles files;
    uint32_t file = 0;
    for (TCatalogueText* text :
         {&files.PositiveIons, &files.NegativeIons, &files.Exclusions, &files.Names}) {
        // Names are taken from index onwards while the files count from 0: with index 2, text 3
        // names file 1.
        text->FileName = texts[index + file];
        reading = text->FileName;
        text->Bytes = CallFileBytes(file);
        ++file;
    }
    reading.clear();
    return files;
}

uint32_t TextNumber(const std::string& text) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to fill the whole text and fit 32 bits: "42x" and "4294967296" both give 0,
    // as does "0" itself.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

std::string FlagText(bool flag) {
    return flag ? "1" : "";
}

}  // namespace saltwise
