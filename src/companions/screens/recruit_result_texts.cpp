/*
 * Turns a batch of draw results into coloured text. List writes each draw in order, while
 * ThousandSummary condenses a large batch into counts by quality, the number of new fellows, the
 * sum of shards and the tallies from ByFellow. Ranks from RankOf, counted from 1, drive both the
 * tags and the ordering.
 */
#include "companions/screens/recruit_result_texts.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/screens/companion_card_view.h"
#include "core/tables/fellow_configs.h"
#include "ui/kit/texts.h"

namespace RecruitResultTexts {
namespace {

int RankOf(const FellowConfig& config) { return CompanionService::QualityRank(config.quality); }

std::string InQualityColor(std::string_view text, const FellowConfig& config) {
    return Colored(text, Lerp(CompanionCardView::QualityColor(config.quality), kWhite, 0.4f));
}

std::string QualitySummary(const std::vector<RecruitResult>& results) {
    std::vector<std::string> counts;
    // Goes from the best rank down and leaves out ranks without a draw, so 3 of rank 2 and 7 of
    // rank 1 give two parts.
    for (int rank = Count(CompanionService::kQualityNames); rank >= 1; --rank) {
        const int count = CountIf(results, [&](const RecruitResult& result) { return RankOf(*result.config) == rank; });
        if (count > 0) counts.push_back(fmt::format("{} ×{}", RecruitmentService::QualityName(rank), count));
    }
    return Join(counts, "　");
}

}  // namespace

std::string QualityTag(const FellowConfig& config) {
    constexpr const char* kTags[] = {"【玄】", "【地】", "【天】", "【仙】", "【神】"};
    // Ranks start at 1 and must not pass 5, the number of tags: rank 3 takes index 2, "【天】".
    return kTags[RankOf(config) - 1];
}

std::string List(const std::vector<RecruitResult>& results) {
    std::vector<std::string> entries;
    for (const auto& result : results) {
        // Only the name is coloured; the tag keeps the text's own colour.
        entries.push_back(kit::Unbroken(QualityTag(*result.config)) + std::string(kit::kWordJoiner) +
                          InQualityColor(kit::Unbroken(result.Display()), *result.config));
    }
    return Join(entries, "   ");
}

std::vector<Tally> ByFellow(const std::vector<RecruitResult>& results) {
    std::vector<Tally> tallies;
    for (const auto& result : results) {
        // Fellows are matched by config pointer. A new tally starts at 0 and is raised at once, so
        // draws A, B, A give A 2 and B 1.
        Tally* tally = FindBy(tallies, &Tally::config, result.config);
        ++(tally ? *tally : tallies.emplace_back(result.config)).count;
    }
    SortByDescending(tallies, [](const Tally& tally) { return std::pair(RankOf(*tally.config), tally.count); });
    return tallies;
}

std::string ThousandSummary(const std::vector<RecruitResult>& results) {
    std::vector<std::string> fellows;
    for (const auto& [config, count] : ByFellow(results)) {
        // A fellow drawn once is written without "×1".
        fellows.push_back(InQualityColor(
            kit::Unbroken(count > 1 ? fmt::format("{} ×{}", config->name, count) : config->name), *config));
    }
    int shards = 0;
    for (const auto& result : results) shards += result.shards;
    return fmt::format("千次契缘完成\n品质汇总：{}\n新结缘 {} 名　命魂 +{}\n\n获得：{}", QualitySummary(results),
                       CountIf(results, &RecruitResult::first), shards, Join(fellows, "、"));
}

}  // namespace RecruitResultTexts
