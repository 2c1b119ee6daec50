/*
 * Writes a list of byte texts into one block and reads it back, the length in front of each text
 * telling the reader where the next one starts.
 */
#include "web/packed_texts.h"

#include <cstdint>

namespace saltwise {
namespace {

constexpr std::size_t LengthBytes = 4;

}  // namespace

std::string PackTexts(const std::vector<std::string>& texts) {
    std::string block;
    for (const std::string& text : texts) {
        auto length = static_cast<uint32_t>(text.size());
        // A length of 300 goes out as the bytes 44, 1, 0, 0.
        for (std::size_t i = 0; i < LengthBytes; ++i, length >>= 8) {
            block += static_cast<char>(length & 0xFFu);
        }
        block += text;
    }
    return block;
}

std::optional<std::vector<std::string>> UnpackTexts(std::string_view block) {
    std::vector<std::string> texts;
    std::size_t at = 0;
    while (at < block.size()) {
        if (block.size() - at < LengthBytes) {
            return std::nullopt;
        }
        std::size_t length = 0;
        for (std::size_t i = LengthBytes; i > 0; --i) {
            // Without the unsigned cast, a byte of 128 or more could turn negative and set all the
            // higher bits of length.
            length = (length << 8) | static_cast<unsigned char>(block[at + i - 1]);
        }
        at += LengthBytes;
        // Compared with what remains, because at + length could wrap round where size_t has 32
        // bits.
        if (block.size() - at < length) {
            return std::nullopt;
        }
        texts.emplace_back(block.substr(at, length));
        at += length;
    }
    return texts;
}

}  // namespace saltwise
