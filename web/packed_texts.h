// How texts cross between the page's JavaScript and the module: a list of
// byte texts in one block, each as its length (four bytes, least significant
// first) followed by its bytes. Standard C++ only, so that it is tested
// natively; web/page_api.js reads and writes the same blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saltwise {

// The texts as one block.
std::string PackTexts(const std::vector<std::string>& texts);

// The texts of a block, or none when the block is cut short or runs on past
// its last text.
std::optional<std::vector<std::string>> UnpackTexts(std::string_view block);

}  // namespace saltwise
