#include "web/module_texts.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "web/packed_texts.h"

namespace saltwise {

std::vector<std::string> CallTexts(const char* block, std::size_t size) {
    if (block == nullptr) {
        return {};
    }
    return UnpackTexts(std::string_view(block, size)).value_or(std::vector<std::string>{});
}

char* ResultBlock(const std::vector<std::string>& texts) {
    const std::string packed = PackTexts(texts);
    const auto size = static_cast<uint32_t>(packed.size());
    auto* block = static_cast<char*>(std::malloc(sizeof size + packed.size()));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, packed.data(), packed.size());
    return block;
}

uint32_t TextNumber(const std::string& text) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

std::string FlagText(bool flag) {
    return flag ? "1" : "";
}

}  // namespace saltwise
