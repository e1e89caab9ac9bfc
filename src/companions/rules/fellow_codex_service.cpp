/*
 * Turns the fellow tables into the texts of a codex entry, with the game state read for ownership
 * and for the formation bonds. Detail joins the other texts into one page, so a change to Role,
 * UnlockCondition or AcquisitionSource shows up there too. A missing table row leads to a fallback
 * text and not to an error.
 */
#include "companions/rules/fellow_codex_service.h"

#include <fmt/format.h>

#include <tuple>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_texts.h"
#include "companions/rules/recruitment_service.h"
#include "core/tables/game_configs.h"

namespace FellowCodexService {

std::vector<const FellowConfig*> Entries(const GameConfigs& configs) {
    auto entries = Select(configs.Fellows, [](const FellowConfig&) { return true; });
    SortBy(entries, [](const FellowConfig* config) {
        // The negated rank puts high quality first while the other keys ascend; the lower-cased id
        // settles ties, so the order does not hang on the order of the table.
        return std::tuple(-CompanionService::QualityRank(config->quality), config->unlockWins, ToLower(config->id));
    });
    return entries;
}

bool IsUnlocked(const GameState& state, std::string_view fellowId) {
    return RecruitmentService::IsOwned(state, fellowId);
}

std::string Role(const GameConfigs& configs, const FellowConfig& config) {
    const FellowRoleConfig* row = configs.FellowRole(config.id);
    return row && !row->role.empty() ? row->role : "均衡";
}

std::string UnlockCondition(const GameConfigs& configs, const FellowConfig& config) {
    const RecruitmentPoolConfig* row = configs.RecruitmentPool(config.id);
    // The recruitment row's count wins over the fellow's own. With 3 wins, an enabled row gives
    // "主线通关 3 次后解锁" and a disabled one "暂未开放（计划主线通关 3 次后开放）".
    const int wins = row ? row->unlockWins : config.unlockWins;
    if (row && !row->enabled) return wins <= 0 ? "暂未开放" : fmt::format("暂未开放（计划主线通关 {} 次后开放）", wins);
    return wins <= 0 ? "完成引导后解锁" : fmt::format("主线通关 {} 次后解锁", wins);
}

std::string AcquisitionSource(const GameConfigs& configs, const FellowConfig& config) {
    const FellowRoleConfig* role = configs.FellowRole(config.id);
    // A source of nothing but spaces counts as missing too.
    const std::string source = role && !IsBlank(role->shardSource) ? role->shardSource : "契缘池";
    const RecruitmentPoolConfig* row = configs.RecruitmentPool(config.id);
    return row && !row->enabled ? "尚未投放；计划来源：" + source : source;
}

std::string Detail(const GameState& state, const GameConfigs& configs, const FellowConfig& config) {
    const FellowSkillConfig* skill = configs.FellowSkill(config.id);
    // The placeholders are filled by position, so the arguments must stay in the order of the
    // labels.
    return fmt::format(
        "【基础属性】\n品阶：{}　类型：{}　五行：{}\n气血：{}　攻击：{}　防御：{}　速度：{}\n定位：{}\n\n"
        "【解锁与来源】\n解锁条件：{}\n获取途径：{}\n\n【主要技能】\n{}\n\n【传记】\n{}\n\n【阵缘】\n{}",
        config.quality, FellowProgressionService::DisplayType(config.type), config.element, config.hp, config.attack,
        config.defense, config.speed, Role(configs, config), UnlockCondition(configs, config),
        AcquisitionSource(configs, config),
        skill ? skill->name + "\n" + FellowProgressionService::SkillDetail(skill, 1) : config.skill,
        IsBlank(config.biography) ? config.description : config.biography,
        FellowProgressionService::FormationBondDescription(state, configs, config));
}

}  // namespace FellowCodexService
