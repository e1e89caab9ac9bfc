/*
 * Runs the pill economy of a fellow's inner-core slots. Pills leave the stock through QueuePills,
 * wait in the fellow's queue, and become slot essence in ProcessQueue, which also runs after a
 * breakthrough has raised a cap. A slot stores its total essence and no level; Level works that
 * out from a table built at compile time. The functions that change a fellow call Normalize first,
 * and their later indexing relies on it. Costs are taken after the last check that can refuse, so
 * a Failure leaves the stock as it was.
 */
#include "companions/rules/fellow_dan_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/lists.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "growth/rules/pill_service.h"

namespace FellowDanService {
namespace {

// Indexed by the breakthroughs made.
constexpr int StageEnds[] = {10, 20, 25, 30};
// Essence that each stage takes from its first level to its last; the sums at the stage ends are
// 8000, 32000, 52000 and 88000.
constexpr int StageTotals[] = {8000, 24000, 20000, 36000};
constexpr int BreakPillCosts[] = {12, 30, 60, 100};

/// The total essence of each level. Within a stage, each level costs one share more than the last.
constexpr auto kEssenceAtLevel = [] {
    // One entry more than there are levels, so that the index is the level and entry 0 stays 0.
    std::array<int, kMaxLevel + 1> totals{};
    const auto shares = [](int levels) { return levels * (levels + 1) / 2; };
    int start = 0;
    for (int stage = 0; stage < Count(StageEnds); ++stage) {
        const int length = StageEnds[stage] - start;
        for (int step = 1; step <= length; ++step) {
            // Multiplying before dividing keeps the rounding small, and the last step lands
            // exactly on the stage total. In the first stage shares(10) is 55, so level 1 needs
            // 8000 * 1 / 55 = 145 and level 10 needs 8000.
            totals[start + step] = totals[start] + StageTotals[stage] * shares(step) / shares(length);
        }
        start = StageEnds[stage];
    }
    return totals;
}();

bool IsSlotIndex(int index) { return index >= 0 && index < kSlotCount; }

/// Takes the pills that a recipe or a breakthrough asks for.
Outcome HandIn(GameState& state, const GameConfigs& configs, const std::string& pillId, int count,
               const char* purpose) {
    // Checks the whole amount before taking anything, so a shortage costs nothing.
    if (const int owned = PillService::Amount(state, pillId); owned < count) {
        const PillConfig* pill = configs.Pill(pillId);
        const std::string& name = pill && !pill->name.empty() ? pill->name : pillId;
        return Failure(fmt::format("{}需要「{}」({}/{})", purpose, name, owned, count));
    }
    PillService::Remove(state, pillId, count);
    return Success();
}

void Enqueue(FellowState& fellow, int slotIndex, std::string_view pillId, int count) {
    // Pills of one kind for one slot share an entry, which keeps its place in the queue when more
    // are added.
    auto* entry =
        FindIf(fellow.danQueue, [&](const auto& e) { return e.slotIndex == slotIndex && e.pillId == pillId; });
    if (!entry) entry = &fellow.danQueue.emplace_back(DanAbsorbQueueEntry{slotIndex, std::string(pillId), 0});
    entry->count = EconomyValueService::Add(entry->count, count);
}

/// Uses up pills of the entry, for at most `room` essence today and `gap` up to the slot's cap. Returns the essence.
int Absorb(DanAbsorbQueueEntry& entry, int perPill, int room, int gap) {
    // Whole pills first, bounded by the stock of the entry, the day and the cap. With 5 pills of
    // 300, room 1000 and gap 700, min(5, 3, 2) uses 2 and leaves a rest of 100. `perPill` must be
    // at least 1, as it divides.
    const int whole = std::min({entry.count, room / perPill, gap / perPill});
    entry.count -= whole;
    // One more pill tops the slot up to its cap, and the rest of that pill is lost.
    const int rest = gap - whole * perPill;
    // In the same example a third pill goes in and 700 is returned, not 900. With room 650 the day
    // could not hold the full gap, so the result stays at 600 and the third pill waits.
    if (entry.count > 0 && rest > 0 && rest < perPill && room >= gap) {
        --entry.count;
        return gap;
    }
    return whole * perPill;
}

}  // namespace

void Normalize(FellowState& fellow) {
    // May move the slots in memory, so callers take pointers to a slot after normalizing, not
    // before.
    fellow.danSlots.resize(kSlotCount);
    for (auto& slot : fellow.danSlots) {
        slot.totalEssence = std::clamp(slot.totalEssence, 0, kEssenceAtLevel.back());
        slot.breakthrough = std::clamp(slot.breakthrough, 0, kMaxBreakthrough);
        if (slot.branch != "a" && slot.branch != "b") slot.branch.clear();
    }
    // ProcessQueue indexes the slots by these entries without a check of its own, so a bad index
    // must not survive here.
    std::erase_if(fellow.danQueue, [](const auto& entry) {
        return !IsSlotIndex(entry.slotIndex) || entry.count <= 0 || entry.pillId.empty();
    });
    fellow.danAbsorbedToday = std::max(0, fellow.danAbsorbedToday);
}

int SlotUnlockStars(int index) { return 2 * (index + 1); }

bool IsSlotUnlocked(const FellowState& fellow, int index) {
    return IsSlotIndex(index) && fellow.stars >= SlotUnlockStars(index);
}

int StarLevelCap(int stars) {
    // Indexed by stars less one: 2 stars allow level 10, 4 allow 15 and 8 allow 30, while a single
    // star allows none.
    constexpr int kCapByStars[] = {0, 10, 10, 15, 15, 20, 25, 30};
    return AtClamped(kCapByStars, stars - 1);
}

int FurnaceLevelCap(int furnaceLevel) {
    // One entry for every five furnace levels: below 5 nothing can be absorbed, 5 to 9 allow level
    // 10, and 25 allows level 30.
    constexpr int kCapByFiveLevels[] = {0, 10, 15, 20, 25, 30};
    return AtClamped(kCapByFiveLevels, furnaceLevel / 5);
}

// After the fourth breakthrough the index lies past the table, and the cap stays at 30.
int BreakthroughLevelCap(const FellowDanSlotState& slot) { return AtClamped(StageEnds, slot.breakthrough); }

int SlotLevelCap(const GameState& state, const FellowState& fellow, const FellowDanSlotState& slot) {
    // For example, 4 stars (15), furnace 10 (15) and one breakthrough (20) give level 15, however
    // many pills wait.
    return std::min({StarLevelCap(fellow.stars), FurnaceLevelCap(state.furnaceLevel), BreakthroughLevelCap(slot)});
}

// From 600 at furnace level 0 to 4100 at 25 and above.
int DailyAbsorbCap(int furnaceLevel) { return 600 + 140 * std::clamp(furnaceLevel, 0, 25); }

int BreakthroughPillCost(const FellowDanSlotState& slot) { return AtClamped(BreakPillCosts, slot.breakthrough); }

int LevelCost(int level) { return TotalEssenceAtLevel(level) - TotalEssenceAtLevel(level - 1); }

int TotalEssenceAtLevel(int level) { return AtClamped(kEssenceAtLevel, level); }

int Level(const FellowDanSlotState& slot) {
    // Counts the thresholds reached; `total > 0` leaves out the entry of level 0, which would
    // otherwise make an empty slot level 1. An essence of 8000 meets the first ten thresholds,
    // hence level 10.
    return CountIf(kEssenceAtLevel, [&](int total) { return total > 0 && total <= slot.totalEssence; });
}

int EssenceIntoLevel(const FellowDanSlotState& slot) {
    return std::max(0, slot.totalEssence - TotalEssenceAtLevel(Level(slot)));
}

// 0 at the highest level, because the lookup for level 31 is clamped to level 30; a caller that
// divides by this must allow for it.
int EssenceForNextLevel(const FellowDanSlotState& slot) { return LevelCost(Level(slot) + 1); }

Outcome UnlockCore(GameState& state, const GameConfigs& configs, std::string_view coreId) {
    const InnerCoreConfig* core = configs.InnerCore(coreId);
    if (!core) return Failure("丹谱不存在");
    if (Has(state.unlockedInnerCores, coreId)) return Failure("该丹谱已经参悟");
    if (state.furnaceLevel < core->unlockFurnace)
        return Failure(fmt::format("丹室达到 {} 阶后方可参悟", core->unlockFurnace));
    if (auto paid = HandIn(state, configs, core->pillId, core->unlockCount, "参悟"); !paid) return paid;
    state.unlockedInnerCores.push_back(core->id);
    return Success(fmt::format("已参悟丹谱「{}」", core->name));
}

Outcome Equip(const GameState& state, const GameConfigs& configs, FellowState& fellow, int slotIndex,
              std::string_view coreId) {
    Normalize(fellow);
    if (!IsSlotIndex(slotIndex) || !configs.InnerCore(coreId)) return Failure("无法装配内丹");
    if (!IsSlotUnlocked(fellow, slotIndex)) {
        return Failure(fmt::format("第{}丹窍未开启，需要命星达到{}星", slotIndex + 1, SlotUnlockStars(slotIndex)));
    }
    if (!Has(state.unlockedInnerCores, coreId)) return Failure("请先在丹谱页参悟该方案，参悟后才可装入内丹");
    // Looks through all the slots, the target included, so putting a core into the slot that
    // already holds it is refused as well.
    if (FindBy(fellow.danSlots, &FellowDanSlotState::coreId, coreId)) {
        return Failure("同一契灵的三个丹窍不能重复装配同一枚内丹");
    }
    fellow.danSlots[slotIndex].coreId = coreId;
    return Success(
        fmt::format("内丹已装入第 {} 丹窍；该槽位的等级、丹蕴、突破、分支和待炼化队列均保留", slotIndex + 1));
}

Outcome Unequip(FellowState& fellow, int slotIndex) {
    Normalize(fellow);
    FellowDanSlotState* slot = At(fellow.danSlots, slotIndex);
    if (!slot || slot->coreId.empty()) return Failure("丹窍中没有可卸下的内丹");
    slot->coreId.clear();
    return Success("内丹已卸下；丹窍等级、丹蕴、突破、分支和待炼化队列均保留");
}

Outcome SetBranch(FellowState& fellow, int slotIndex, std::string_view branch) {
    Normalize(fellow);
    FellowDanSlotState* slot = At(fellow.danSlots, slotIndex);
    if (!slot || (branch != "a" && branch != "b")) return Failure("分支选择失败");
    if (Level(*slot) < kBranchLevel) return Failure("丹窍达到20级后才可选择分支");
    slot->branch = branch;
    return Success("分支已切换；分支只改变当前内丹效果，不会重置等级、丹蕴或突破，可随时重新选择");
}

Outcome QueuePills(GameState& state, const GameConfigs& configs, FellowState& fellow, int slotIndex,
                   std::string_view pillId, int requested) {
    Normalize(fellow);
    const PillConfig* pill = configs.Pill(pillId);
    if (!pill || requested <= 0 || !IsSlotIndex(slotIndex)) return Failure("无法投入丹药");
    if (PillService::IsBeastFeed(*pill)) return Failure("饲灵丸仅用于灵兽喂养，不能投入丹窍温养");
    if (!IsSlotUnlocked(fellow, slotIndex)) return Failure("该丹窍尚未开启");
    if (fellow.danSlots[slotIndex].coreId.empty()) return Failure("请先装入内丹");
    // Asking for more than the stock holds is no error: the request shrinks to what is there.
    const int count = std::min(requested, PillService::Amount(state, pill->id));
    if (count == 0) return Failure(fmt::format("「{}」库存不足", pill->name));

    PillService::Remove(state, pill->id, count);
    Enqueue(fellow, slotIndex, pill->id, count);
    // Works through the fellow's whole queue, so the essence reported can come from older entries
    // and from other slots.
    const int absorbed = ProcessQueue(state, configs, fellow);
    return Success(fmt::format("已投入「{}」×{}，库存已扣除；{}", pill->name, count,
                               absorbed > 0 ? fmt::format("本次炼化丹蕴 +{}", absorbed) : "剩余进入温养队列"));
}

int ProcessQueue(const GameState& state, const GameConfigs& configs, FellowState& fellow, std::string_view dateKey) {
    Normalize(fellow);
    const std::string day = dateKey.empty() ? GameClock::CurrentDateKey() : std::string(dateKey);
    // Another day key starts a fresh allowance, whether it is later or earlier than the stored
    // one. This must come before the loop, which measures its room by today's count.
    if (fellow.danAbsorbDate != day) {
        fellow.danAbsorbDate = day;
        fellow.danAbsorbedToday = 0;
    }

    const int absorbedBefore = fellow.danAbsorbedToday;
    for (auto& entry : fellow.danQueue) {
        // Taken anew for each entry, since the entries share the day's allowance and earlier ones
        // draw on it first.
        const int room = DailyAbsorbCap(state.furnaceLevel) - fellow.danAbsorbedToday;
        if (room < 1) break;
        const PillConfig* pill = configs.Pill(entry.pillId);
        // Pills unknown to the tables stay queued, and the entries behind them still get their
        // turn.
        if (!pill) continue;
        auto& slot = fellow.danSlots[entry.slotIndex];
        // A slot can hold more essence than its present cap allows; the gap is then 0 and its
        // pills wait.
        const int gap = std::max(0, TotalEssenceAtLevel(SlotLevelCap(state, fellow, slot)) - slot.totalEssence);
        const int essence = Absorb(entry, std::max(1, pill->herbCost), room, gap);
        slot.totalEssence += essence;
        fellow.danAbsorbedToday += essence;
    }
    // Used-up entries go after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(fellow.danQueue, [](const auto& entry) { return entry.count == 0; });
    return fellow.danAbsorbedToday - absorbedBefore;
}

Outcome CancelQueue(GameState& state, FellowState& fellow, int slotIndex) {
    Normalize(fellow);
    // Wider than the counts it adds up, so that several large entries cannot overflow it.
    int64_t returned = 0;
    for (const auto& entry : fellow.danQueue) {
        if (entry.slotIndex != slotIndex) continue;
        PillService::Add(state, entry.pillId, entry.count);
        returned += entry.count;
    }
    // Normalize has dropped entries without pills, so a sum of 0 means that nothing waits for this
    // slot.
    if (returned == 0) return Failure("该丹窍没有待炼化丹药");
    std::erase_if(fellow.danQueue, [&](const auto& entry) { return entry.slotIndex == slotIndex; });
    return Success(fmt::format("已退回该丹窍队列中尚未炼化的丹药 ×{}；已经炼化的丹蕴不会退回", returned));
}

Outcome Breakthrough(GameState& state, const GameConfigs& configs, FellowState& fellow, int slotIndex) {
    Normalize(fellow);
    FellowDanSlotState* slot = At(fellow.danSlots, slotIndex);
    if (!slot || slot->breakthrough >= kMaxBreakthrough) return Failure("丹窍突破失败");
    const InnerCoreConfig* core = configs.InnerCore(slot->coreId);
    if (!core) return Failure("请先装入内丹");
    if (const int needed = BreakthroughLevelCap(*slot); Level(*slot) < needed) {
        return Failure(fmt::format("丹窍达到 {} 级后方可突破", needed));
    }
    // The price must be read before the counter rises: the first breakthrough needs level 10 and
    // 12 pills, the fourth level 30 and 100 pills.
    if (auto paid = HandIn(state, configs, core->pillId, BreakthroughPillCost(*slot), "突破"); !paid) return paid;

    const int stage = ++slot->breakthrough;
    // Pills held back by the old cap can be absorbed at once, within what is left of today's
    // allowance.
    ProcessQueue(state, configs, fellow);
    if (stage == kMaxBreakthrough) return Success("30级突破成功，当前内丹的追加圆满效果已生效");
    return Success(fmt::format("丹窍突破至{}阶，等级上限已提高；已入队丹药会继续按每日上限炼化", stage));
}

}  // namespace FellowDanService
