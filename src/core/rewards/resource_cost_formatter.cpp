/*
 * Formats one resource's held and needed amounts as a coloured text, and joins such texts into
 * lines.
 */
#include "core/rewards/resource_cost_formatter.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"

namespace ResourceCostFormatter {

std::string One(std::string_view resource, int64_t need, int64_t owned) {
    const auto shown = [](int64_t amount) { return FormatNumber(std::max<int64_t>(0, amount)); };
    // The colour goes by the raw amounts, not the clamped ones; holding exactly enough, 100 of
    // 100, counts as green.
    return fmt::format("{}（{}/{}）", resource, Colored(shown(owned), owned < need ? "#a32d2d" : "#3b6d11"),
                       shown(need));
}

std::string Many(std::vector<std::string> costs) {
    std::erase_if(costs, [](const std::string& cost) { return IsBlank(cost); });
    return Join(costs, "\n");
}

}  // namespace ResourceCostFormatter
