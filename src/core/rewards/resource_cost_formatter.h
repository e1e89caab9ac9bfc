#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The cost texts beside upgrade and purchase buttons.
namespace ResourceCostFormatter {

/// "灵石（owned/need）", the owned amount red when it falls short and green otherwise.
std::string One(std::string_view resource, int64_t need, int64_t owned);

/// The costs that are not blank, one to a line.
std::string Many(std::vector<std::string> costs);

}  // namespace ResourceCostFormatter
