/*
 * Applies the rules for stocking, taking and feeding pills directly to `GameState`. Stock sits in
 * `inventory` lines, while `pillUsages` keeps one record per pill with a realm count, a day count
 * and a lifetime count side by side. `Use` passes through `CanUse`, fixes the gain, removes one
 * pill, applies the effect and records the use last, because potency depends on the count before
 * this use. Beast feed takes its own path through `FeedBeastAll`, which draws on the same stock
 * but records no use. The description functions read the same counts and rates as the checks do.
 */
#include "growth/rules/pill_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "equipment/rules/item_quality_service.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/cultivation_economy.h"

namespace PillService {
namespace {

namespace Attributes = CharacterAttributeService;

struct EffectLabel {
    std::string_view effect;
    std::string_view label;
};

// Both stamina effects share one label. An effect that is missing here yields an empty text, which
// `JoinEffects` then leaves out.
constexpr EffectLabel kEffectLabels[] = {{"heart", "道心"},   {"insight", "悟性"},      {"body", "肉身"},
                                         {"soul", "神魂"},    {"luck", "气运"},         {"meridian", "经脉"},
                                         {"stamina", "真元"}, {"full_stamina", "真元"}, {"beast", "目标灵兽经验"}};

/// "悟性 +1"; empty for an effect that does nothing.
std::string EffectText(std::string_view effect, int amount) {
    const EffectLabel* known = FindBy(kEffectLabels, &EffectLabel::effect, effect);
    return known ? fmt::format("{} +{}", known->label, amount) : "";
}

// The fallback appears only when both parts are empty; one filled part stands alone without the
// separator.
std::string JoinEffects(const std::string& first, const std::string& second, const char* fallback) {
    if (first.empty()) return second.empty() ? fallback : second;
    return second.empty() ? first : first + "、" + second;
}

// Subtracting 1 before dividing avoids the overflow that adding `step - 1` to a large value could
// cause. With a step of 10, 25 gives 24 / 10 + 1 = 3 and 20 gives 19 / 10 + 1 = 2. The step must
// be positive.
int DivideRoundingUp(int value, int step) { return value > 0 ? (value - 1) / step + 1 : 0; }

bool RestoresStamina(const PillConfig& pill) { return pill.effect == "stamina" || pill.effect == "full_stamina"; }

bool HasQuota(const PillConfig& pill) { return pill.category == "permanent" && pill.realmLimit > 0; }

/// How far the attribute that the pill raises is from its cap; nothing when it raises none.
std::optional<int> AttributeRoom(const GameState& state, const PillConfig& pill) {
    // A negative value counts as 0 and a value above its cap leaves a room of 0, so the result is
    // never negative.
    const auto room = [](int value, int cap) { return std::max(0, cap - std::max(0, value)); };
    if (pill.effect == "meridian") return room(state.meridian, Attributes::MeridianRealmCap(state));
    const int* minor = Attributes::MinorAttribute(state, pill.effect);
    // An empty result differs from 0: empty means that no cap applies, while 0 means that the cap
    // is reached and `CanUse` refuses the pill.
    if (!minor) return std::nullopt;
    return room(*minor, Attributes::MinorGrowthRealmCap(state));
}

/// Returns the amount to report to the player.
int ApplyEffect(GameState& state, const PillConfig& pill) {
    if (RestoresStamina(pill)) {
        const int before = state.stamina;
        // A full restore asks for exactly the missing stamina. The amount returned is measured
        // from the state, so the player is told what was really added and not the table value.
        CultivationEconomy::AddStamina(state, pill.effect == "stamina" ? pill.effectValue : state.maxStamina - before);
        return state.stamina - before;
    }
    if (pill.effect == "meridian") {
        Attributes::IncreaseMeridian(state, pill.effectValue);
    } else {
        // Every effect other than stamina and meridian lands here, also that of a pill whose main
        // gain is cultivation.
        Attributes::IncreaseMinorGrowth(state, pill.effect, pill.effectValue);
    }
    return pill.effectValue;
}

const PillUsageState* Usage(const GameState& state, std::string_view pillId) {
    return FindBy(state.pillUsages, &PillUsageState::pillId, pillId);
}

void RecordUse(GameState& state, const PillConfig& pill) {
    // Both counts must be read before the record is stamped, since they read as 0 when its realm
    // or day is an old one. After 5 uses in realm 2, the first use in realm 3 reads 0 and stores
    // 1; stamping the realm first would revive the 5 and store 6.
    const int inRealm = UsageCount(state, pill.id);
    const int today = DailyUsageCount(state, pill.id);
    PillUsageState* usage = FindBy(state.pillUsages, &PillUsageState::pillId, pill.id);
    if (!usage) usage = &state.pillUsages.emplace_back(pill.id, state.realmIndex, 0);
    usage->realmIndex = state.realmIndex;
    usage->count = inRealm + 1;
    usage->day = GameClock::CurrentDateKey();
    usage->dayCount = today + 1;
    // Unlike the other two counts, this one carries on across realms and days, which is what the
    // permanent quota is measured against.
    if (pill.category == "permanent") usage->totalCount = EconomyValueService::Add(usage->totalCount, 1);
}

std::string KindRule(const GameState& state, const PillConfig& pill) {
    if (IsBeastFeed(pill)) return "养成方式：前往灵兽详情，选择目标后喂养";
    if (HasQuota(pill)) {
        return fmt::format("永久属性丹 · 累计已服 {} 枚 · 当前还可服 {} 枚；突破大境界可增加额度",
                           CumulativeUsageCount(state, pill.id), RemainingPermanentUses(state, pill));
    }
    if (pill.category == "recovery") return "恢复丹 · 真元已满时不会消耗";
    return fmt::format("修为丹 · 同境界前 {} 枚药性完整，随后逐次衰减至最低 {}%", pill.fullUses,
                       pill.minCultivationRate);
}

// Success guarantees that the fellow's row and the beast pill's row exist, that the pill's value
// is positive and that at least one is in stock. `FeedBeastAll` relies on this when it uses both
// rows without a null check.
Outcome CanFeed(const GameState& state, const GameConfigs& configs, const FellowState& fellow) {
    const FellowConfig* config = configs.Fellow(fellow.id);
    const PillConfig* feed = configs.Pill(kBeastPillId);
    if (!config || !feed) return Failure("灵兽或饲灵丸数据不存在");
    if (feed->effectValue <= 0) return Failure("饲灵丸经验配置无效");
    if (!CompanionService::IsBeast(*config)) return Failure("饲灵丸只能喂养灵兽类契灵");
    if (fellow.level >= CompanionService::LevelCap(state, fellow)) {
        return Failure("灵兽已达当前等级上限，请先突破契灵或提升主角境界");
    }
    if (Amount(state, kBeastPillId) <= 0) return Failure("饲灵丸不足，请先在丹室炼制");
    return Success();
}

}  // namespace

int Amount(const GameState& state, std::string_view pillId) {
    // A pill without an inventory line and a line with a negative amount both read as 0.
    const InventoryEntry* line = FindBy(state.inventory, &InventoryEntry::id, pillId);
    return line ? std::max(0, line->amount) : 0;
}

void Add(GameState& state, std::string_view pillId, int amount) {
    if (pillId.empty() || amount <= 0) return;
    // An existing line is topped up, even an emptied one, so that a pill keeps a single line;
    // `Amount` reads just one line per id.
    if (InventoryEntry* line = FindBy(state.inventory, &InventoryEntry::id, pillId)) {
        line->amount = EconomyValueService::Add(line->amount, amount);
    } else {
        state.inventory.emplace_back(pillId, amount);
    }
}

void Remove(GameState& state, std::string_view pillId, int amount) {
    InventoryEntry* line = FindBy(state.inventory, &InventoryEntry::id, pillId);
    if (line && amount > 0) line->amount = std::max(0, line->amount - amount);
}

int Total(const GameState& state, const GameConfigs& configs) {
    int total = 0;
    // The walk goes over the pill table and not the inventory, so other items held there are not
    // counted.
    for (const auto& pill : configs.Pills) total = EconomyValueService::Add(total, Amount(state, pill.id));
    return total;
}

int UsageCount(const GameState& state, std::string_view pillId) {
    const PillUsageState* usage = Usage(state, pillId);
    // A count from another realm reads as 0 but stays stored until the next use overwrites it, so
    // a breakthrough needs no reset here.
    return usage && usage->realmIndex == state.realmIndex ? std::max(0, usage->count) : 0;
}

int DailyUsageCount(const GameState& state, std::string_view pillId) {
    const PillUsageState* usage = Usage(state, pillId);
    // The day works the same way: a new date key makes the old count read as 0.
    return usage && usage->day == GameClock::CurrentDateKey() ? std::max(0, usage->dayCount) : 0;
}

int CumulativeUsageCount(const GameState& state, std::string_view pillId) {
    const PillUsageState* usage = Usage(state, pillId);
    return usage ? std::max(0, usage->totalCount) : 0;
}

int CumulativeLimit(const GameState& state, const PillConfig& pill) {
    // With a `realmLimit` of 3, realm index 2 allows 3 * (2 + 1) = 9 uses in all. As the limit is
    // compared with the lifetime count, uses left over from earlier realms remain available.
    return std::max(0, pill.realmLimit) * (std::max(0, state.realmIndex) + 1);
}

int RemainingPermanentUses(const GameState& state, const PillConfig& pill) {
    if (!HasQuota(pill)) return 0;
    const int quota = std::max(0, CumulativeLimit(state, pill) - CumulativeUsageCount(state, pill.id));
    const auto room = AttributeRoom(state, pill);
    // A pill that only partly fits under the cap still counts. With a quota of 5, a room of 7 and
    // an effect of 3, the room takes 3 pills and the answer is 3. The minimum step of 1 prevents a
    // division by zero.
    return room ? std::min(quota, DivideRoundingUp(*room, std::max(1, pill.effectValue))) : quota;
}

int CultivationRate(const GameState& state, const PillConfig& pill) {
    // The added 1 stands for the pill about to be taken. With 3 full uses, 4 already taken and a
    // decay of 20, the next pill is the second weakened one: 4 + 1 - 3 = 2, so the rate is 100 -
    // 40 = 60.
    const int64_t weakenedUses = int64_t{UsageCount(state, pill.id)} + 1 - std::max(0, pill.fullUses);
    if (pill.cultivation <= 0 || weakenedUses <= 0) return 100;
    const int64_t rate = 100 - std::max(0, pill.cultivationDecay) * weakenedUses;
    // The decay stops at the pill's own minimum rate, and never goes below 0 even if that minimum
    // is negative.
    return static_cast<int>(std::max<int64_t>({0, pill.minCultivationRate, rate}));
}

int ActualCultivation(const GameState& state, const PillConfig& pill) {
    if (pill.cultivation <= 0) return 0;
    // A pill with any base cultivation yields at least 1, even if scaling rounds a small value
    // down to 0.
    return std::max(1, EconomyValueService::ScalePositive(pill.cultivation, CultivationRate(state, pill)));
}

bool IsBeastFeed(const PillConfig& pill) { return pill.category == "beast" || pill.effect == "beast"; }

Outcome CanUse(const GameState& state, const PillConfig& pill) {
    if (Amount(state, pill.id) <= 0) return Failure(fmt::format("「{}」库存不足", ItemQualityService::RichName(pill)));
    if (IsBeastFeed(pill)) return Failure("请在灵兽详情中选择目标喂养");
    if (RestoresStamina(pill) && state.stamina >= state.maxStamina) return Failure("真元已经圆满，无需服用恢复丹");

    const int taken = CumulativeUsageCount(state, pill.id);
    // `HasQuota` has to be part of the condition: a pill without a realm limit has a limit of 0,
    // which any count would reach.
    if (const int limit = CumulativeLimit(state, pill); HasQuota(pill) && taken >= limit) {
        return Failure(
            fmt::format("累计服用已达当前境界上限 {}/{}，突破大境界后新增 {} 枚额度", taken, limit, pill.realmLimit));
    }
    if (const int today = DailyUsageCount(state, pill.id); pill.dailyCap > 0 && today >= pill.dailyCap) {
        return Failure(fmt::format("今日服用已达上限 {}/{}，明日重置", today, pill.dailyCap));
    }
    // An empty optional does not equal 0, so a pill that raises no capped attribute passes.
    if (AttributeRoom(state, pill) == 0) {
        return Failure(pill.effect == "meridian" ? "经脉已达当前境界上限，突破境界后可继续贯通"
                                                 : "该永久属性已达当前境界上限，突破境界后可继续服用");
    }
    return Success();
}

Outcome Use(GameState& state, const PillConfig& pill) {
    if (auto allowed = CanUse(state, pill); !allowed) return allowed;
    // Gain and rate are taken before `RecordUse` raises the count; later they would describe the
    // following pill instead of this one.
    const int gain = ActualCultivation(state, pill);
    const int rate = CultivationRate(state, pill);
    Remove(state, pill.id, 1);
    if (gain > 0) state.cultivation = EconomyValueService::Add(state.cultivation, gain);
    const int amount = ApplyEffect(state, pill);
    RecordUse(state, pill);

    const std::string result =
        JoinEffects(gain > 0 ? fmt::format("修为 +{}", gain) : "", EffectText(pill.effect, amount), "药力已生效");
    return Success(fmt::format("服用「{}」：{}{}", ItemQualityService::RichName(pill), result,
                               rate < 100 ? fmt::format("（药性 {}%）", rate) : ""));
}

std::string EffectDescription(const PillConfig& pill) {
    // These are table values and ignore the player's counts; `DetailDescription` adds the weakened
    // figure.
    return JoinEffects(pill.cultivation > 0 ? fmt::format("基础修为 +{}", pill.cultivation) : "",
                       pill.effect == "full_stamina" ? "真元恢复至上限" : EffectText(pill.effect, pill.effectValue),
                       "调息养元");
}

std::string RuleDescription(const GameState& state, const PillConfig& pill) {
    if (pill.dailyCap <= 0) return KindRule(state, pill);
    return fmt::format("{0}\n每日限服 {1} 枚，今日已服 {2}/{1}，明日重置", KindRule(state, pill), pill.dailyCap,
                       DailyUsageCount(state, pill.id));
}

std::string DetailDescription(const GameState& state, const PillConfig& pill) {
    std::string text = EffectDescription(pill);
    if (pill.cultivation > 0) {
        text +=
            fmt::format("\n当前实际修为 +{}（药性 {}%）", ActualCultivation(state, pill), CultivationRate(state, pill));
    }
    return text + "\n" + RuleDescription(state, pill);
}

int BeastFeedCountToNextLevel(const GameConfigs& configs, const FellowState& fellow) {
    const PillConfig* feed = configs.Pill(kBeastPillId);
    if (!feed || feed->effectValue <= 0) return 0;
    const int missing = CompanionService::ExperienceNeed(fellow) - std::max(0, fellow.exp);
    // With a need of 100, 30 experience and 25 per pill, the missing 70 takes 3 pills. A fellow
    // that already has enough still gets 1, because feeding is what triggers the level-up.
    return std::max(1, DivideRoundingUp(missing, feed->effectValue));
}

Outcome FeedBeastAll(GameState& state, const GameConfigs& configs, FellowState& fellow) {
    if (auto allowed = CanFeed(state, configs, fellow); !allowed) return allowed;
    const int pills = std::min(Amount(state, kBeastPillId), BeastFeedCountToNextLevel(configs, fellow));
    const int gained = pills * configs.Pill(kBeastPillId)->effectValue;
    // The need is read once, before the level rises, so the comparison, the message and the
    // subtraction agree.
    const int need = CompanionService::ExperienceNeed(fellow);
    Remove(state, kBeastPillId, pills);
    fellow.exp = EconomyValueService::Add(fellow.exp, gained);

    const auto fed =
        fmt::format("一键喂养「{}」消耗饲灵丸 {} 个，经验 +{}", configs.Fellow(fellow.id)->name, pills, gained);
    if (fellow.exp < need) return Success(fmt::format("{}，当前 {}/{}", fed, fellow.exp, need));
    // One call grants at most one level, and the surplus stays as experience: 30 + 75 - 100 leaves
    // 5.
    fellow.exp -= need;
    ++fellow.level;
    return Success(fmt::format("{}，等级提升至 {}", fed, fellow.level));
}

std::string MigrateLegacyBeastExperience(GameState& state, FellowState& fellow) {
    if (state.beastExp <= 0) return {};
    // The pool is emptied as it is read, so a second call finds nothing and the experience moves
    // only once.
    const int amount = std::exchange(state.beastExp, 0);
    const int levels = CompanionService::AddExperience(state, fellow, amount);
    return fmt::format("旧版灵兽经验已转入当前灵兽：经验 +{}{}", amount,
                       levels > 0 ? fmt::format("，提升 {} 级", levels) : "");
}

}  // namespace PillService
