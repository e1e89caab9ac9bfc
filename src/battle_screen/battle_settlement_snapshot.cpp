/*
 * Records the player's figures before and after a battle and turns the difference into the reward
 * text and tip of the result card. Capture copies the state into a snapshot and merges duplicate
 * entries on the way. Compare then chooses a method of Comparison by encounter id and outcome;
 * that method collects lines, and Block sets them under a heading. Ordinary battles are compared
 * by what the player owns, secret realm wins by the temporary bag. Nothing here changes the game
 * state.
 */
#include "battle_screen/battle_settlement_snapshot.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "growth/rules/realm_progression_service.h"
#include "modes/realms/rules/expedition_loot.h"

namespace {

using Snapshot = BattleSettlementSnapshot;
using Secret = Snapshot::SecretSnapshot;
using Lines = std::vector<std::string>;

// Pairs a label with a pointer to an int member, so one loop can compare many fields. Members of
// another type do not fit, and GeneralChanges handles spirit stones and cultivation by hand.
template <class Record>
struct Figure {
    std::string_view label;
    int Record::*field;
};

// The rows are listed on the card in this order. A row added here shows up in the gains after a
// win and in the losses after a defeat.
constexpr Figure<Snapshot> kResources[] = {
    {"真元", &Snapshot::stamina},
    {"灵草", &Snapshot::herbs},
    {"玄铁", &Snapshot::ore},
    {"太初灵砂", &Snapshot::artifactSand},
    {"四海声望", &Snapshot::contribution},
    {"契灵精魄", &Snapshot::essence},
    {"破境玉", &Snapshot::jade},
    {"契缘符", &Snapshot::tokens},
    {"尘缘线索", &Snapshot::clues},
    {"肉身", &Snapshot::body},
    {"经脉", &Snapshot::meridian},
    {"气运", &Snapshot::luck},
    {"神魂", &Snapshot::soul},
    {"道心", &Snapshot::daoHeart},
    {"宗门资金", &Snapshot::sectFunds},
    {"宗门材料", &Snapshot::sectMaterials},
    {"宗门声望", &Snapshot::sectPrestige},
    {"宗门灵粮", &Snapshot::sectSupplies},
    {"宗门领地", &Snapshot::sectClaimedNodes},
};

// Used only for a passed tribulation, where these values are the point of the result.
constexpr Figure<Snapshot> kBattleValues[] = {
    {"气血上限", &Snapshot::maxHp}, {"攻击", &Snapshot::attack}, {"防御", &Snapshot::defense}};

constexpr Figure<Secret> kBagResources[] = {
    {"灵石", &Secret::stones},      {"修为", &Secret::cultivation}, {"灵草", &Secret::herbs},
    {"玄铁", &Secret::ore},         {"太初灵砂", &Secret::sand},    {"契缘符", &Secret::tokens},
    {"契灵精魄", &Secret::essence}, {"尘缘线索", &Secret::clues},
};

// Entries with one id are added up in order of first appearance, and those with no id or no
// positive amount are left out. Entries a 2, b 1, a 3 become a 5, b 1. AddItemChanges relies on
// each id appearing once.
Snapshot::ItemTotals SumById(const std::vector<InventoryEntry>& entries) {
    Snapshot::ItemTotals totals;
    for (const InventoryEntry& entry : entries) {
        if (entry.id.empty() || entry.amount <= 0) continue;
        auto* total = FindBy(totals, &Snapshot::ItemTotal::id, entry.id);
        if (!total) total = &totals.emplace_back(Snapshot::ItemTotal{entry.id});
        total->amount += entry.amount;
    }
    return totals;
}

std::vector<Snapshot::FellowSnapshot> CaptureFellows(const GameState& state) {
    std::vector<Snapshot::FellowSnapshot> fellows;
    for (const FellowState& fellow : state.fellows) {
        if (fellow.id.empty()) continue;
        // When a fellow is listed twice, the later entry overwrites the earlier one in its place.
        auto* known = FindBy(fellows, &Snapshot::FellowSnapshot::id, fellow.id);
        (known ? *known : fellows.emplace_back()) = {fellow.id, fellow.acquired, fellow.shards};
    }
    return fellows;
}

// GeneralWin compares the sizes of these lists and counts their new entries, so a repeated id
// would pass for progress.
Lines Distinct(const Lines& ids) {
    Lines distinct;
    for (const std::string& id : ids) AddUnique(distinct, id);
    return distinct;
}

// The multiplier is normalised here, and SecretDefeat then tests the stored value.
Secret CaptureSecret(const SecretRealmRunState& run) {
    return {.rewardMultiplier = SecretRealmService::NormalizeRewardMultiplier(run.rewardMultiplier),
            .stones = run.temporaryStones,
            .cultivation = run.temporaryCultivation,
            .herbs = run.temporaryHerbs,
            .ore = run.temporaryOre,
            .sand = run.temporarySand,
            .tokens = run.temporaryTokens,
            .essence = run.temporaryEssence,
            .clues = run.temporaryStoryClues,
            .fellowShards = run.temporaryFellowShards,
            .fellowId = run.temporaryFellowId,
            .items = SumById(run.temporaryItems)};
}

std::string JoinInThrees(const Lines& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text.append(i == 0 ? "" : i % 3 == 0 ? "\n" : "　").append(lines[i]);
    return text;
}

// An empty list still gets a second line, which holds the caller's remark.
std::string Block(std::string_view heading, const Lines& lines, std::string_view whenEmpty = {}) {
    return fmt::format("{}\n{}", heading, lines.empty() ? std::string(whenEmpty) : JoinInThrees(lines));
}

// The kept part is rounded down, so the fraction counts as lost: of 101 at 70 percent, 70 are kept
// and 31 lost. The product is taken in 64 bits because an int could overflow, and a percentage
// outside 0 to 100 is clamped.
int RawLoss(int amount, int retainPercent) {
    return amount <= 0 ? 0 : amount - SaturateToInt(int64_t{amount} * Clamp(retainPercent, 0, 100) / 100);
}

// Holds references only, so both snapshots and the tables must outlive it. Compare makes one on
// its stack and returns finished text.
class Comparison {
public:
    Comparison(const Snapshot& before, const Snapshot& after, const GameConfigs& configs)
        : before(before), after(after), configs(configs) {}

    BattleSettlementPresentation GeneralWin() const {
        Lines gains = GeneralChanges(true);
        // A larger count is enough to show a first clear, because Capture has removed duplicates.
        if (after.completedEncounters.size() > before.completedEncounters.size()) gains.push_back("首次通关");
        if (const int chapters = after.storyChapter - before.storyChapter; chapters > 0) {
            gains.push_back(fmt::format("尘缘推进 +{}章", chapters));
        }
        // Flags are compared by membership, not by count, so a new one is found even if an old one
        // has gone.
        const int marks = CountIf(after.flags, [this](const std::string& flag) { return !Has(before.flags, flag); });
        if (marks > 0) gains.push_back(fmt::format("命途印记 +{}", marks));
        return {Block("本场实际收获", gains, "暂无直接资源奖励"),
                gains.empty() ? "本场推进内容已完成结算。" : "以上奖励已经全部入账。"};
    }

    // Asks for decreases only; anything that grew during a lost battle is not mentioned.
    BattleSettlementPresentation GeneralDefeat() const {
        return {Block("本场损失", GeneralChanges(false), "没有额外资源损失"),
                "战败结算已经完成，可整备阵容后再次挑战。"};
    }

    // Compares the temporary bags alone, since these spoils have not reached the inventory yet.
    BattleSettlementPresentation SecretWin() const {
        return {Block("秘境临时战利品", SecretGains(), "本节点暂无新增收获"),
                "战利品已进入临时行囊，成功撤离后才会收入纳戒。"};
    }

    // Combines two sources: what was brought home is the growth between the snapshots, while the
    // losses are worked out from the bag as it was before the battle. The multiplier only picks a
    // word in the tip and does not scale the losses listed.
    BattleSettlementPresentation SecretDefeat() const {
        const Lines losses = SecretLosses();
        return {Block("秘境护持残留", GeneralChanges(true), "没有物资成功带回"),
                fmt::format(
                    "{}\n残留物资已按{}入口最终入账。",
                    losses.empty() ? "本次临时行囊没有额外折损。" : "本次折损（按单次基准）：" + JoinInThrees(losses),
                    before.secret.rewardMultiplier == 5 ? "五倍" : "普通")};
    }

    BattleSettlementPresentation TribulationWin() const {
        Lines lines{fmt::format("{} → {}", RealmName(before), RealmName(after))};
        for (const auto& [label, field] : kBattleValues) {
            // A change in either direction is listed with its sign, and an unchanged value is
            // skipped. Attack going from 100 to 130 gives "攻击 +30".
            if (const int delta = after.*field - before.*field) lines.push_back(fmt::format("{} {:+}", label, delta));
        }
        // Taken as before minus after, so that a cost is positive. If cultivation did not fall,
        // the tip names no cost.
        const int64_t spent = before.cultivation - after.cultivation;
        return {Block("渡劫破境完成", lines),
                spent > 0 ? fmt::format("破境消耗修为 {}，境界与基础属性已更新。", FormatNumber(spent))
                          : "境界与基础属性已经更新。"};
    }

private:
    // Zero is wanted in neither direction, which keeps unchanged values off the card.
    static bool Wanted(int64_t delta, bool positive) { return positive ? delta > 0 : delta < 0; }

    static void AddDelta(Lines& lines, std::string_view label, int64_t delta, bool positive) {
        if (!Wanted(delta, positive)) return;
        lines.push_back(fmt::format("{} {}{}", label, positive ? "+" : "", FormatNumber(delta)));
    }

    void AddItemChanges(Lines& lines, const Snapshot::ItemTotals& from, const Snapshot::ItemTotals& to, bool positive,
                        std::string_view prefix = {}) const {
        // Starting from the negated old totals also catches items that are gone afterwards. From a
        // 5, b 2 to a 3, c 1 the changes are a -2, b -2 and c +1.
        Snapshot::ItemTotals changes = from;
        for (auto& change : changes) change.amount = -change.amount;
        for (const auto& total : to) {
            auto* known = FindBy(changes, &Snapshot::ItemTotal::id, total.id);
            (known ? *known : changes.emplace_back(Snapshot::ItemTotal{total.id})).amount += total.amount;
        }
        for (const auto& [id, delta] : changes) {
            if (Wanted(delta, positive)) lines.push_back(fmt::format("{}{} {:+}", prefix, ItemName(id), delta));
        }
    }

    Lines GeneralChanges(bool positive) const {
        Lines lines;
        AddDelta(lines, "灵石", after.spiritStones - before.spiritStones, positive);
        AddDelta(lines, "修为", after.cultivation - before.cultivation, positive);
        for (const auto& [label, field] : kResources) {
            // One operand is widened before subtracting, so the difference of two ints cannot
            // overflow.
            AddDelta(lines, label, int64_t{after.*field} - before.*field, positive);
        }
        AddItemChanges(lines, before.inventory, after.inventory, positive);
        if (positive) {
            AddFellowGains(lines);
            AddLearnedSkills(lines);
        }
        return lines;
    }

    // A fellow absent from the earlier snapshot counts as not acquired and with 0 shards. One
    // newly acquired gets only the bond line, even if its shards grew too; otherwise a rise from
    // 10 to 25 reads +15.
    void AddFellowGains(Lines& lines) const {
        for (const auto& fellow : after.fellows) {
            const auto* earlier = FindBy(before.fellows, &Snapshot::FellowSnapshot::id, fellow.id);
            if (fellow.acquired && !(earlier && earlier->acquired)) {
                lines.push_back(fmt::format("结缘「{}」", FellowName(fellow.id)));
            } else if (const int shards = fellow.shards - (earlier ? earlier->shards : 0); shards > 0) {
                lines.push_back(fmt::format("{}命魂 +{}", FellowName(fellow.id), shards));
            }
        }
    }

    void AddLearnedSkills(Lines& lines) const {
        for (const std::string& id : after.learnedSkills) {
            if (Has(before.learnedSkills, id)) continue;
            // A skill missing from the tables is shown by its id; the item and fellow names fall
            // back in the same way.
            const auto* skill = configs.Skill(id);
            lines.push_back(fmt::format("领悟「{}」", skill ? skill->name : id));
        }
    }

    Lines SecretGains() const {
        const Secret &from = before.secret, &to = after.secret;
        Lines lines;
        for (const auto& [label, field] : kBagResources) {
            // Sand keeps its row in the table for SecretLosses but is not listed among the gains.
            if (field != &Secret::sand) AddDelta(lines, fmt::format("临时{}", label), to.*field - from.*field, true);
        }
        AddItemChanges(lines, from.items, to.items, true, "临时");
        if (const int shards = to.fellowShards - from.fellowShards; shards > 0) {
            // The later bag may name no fellow, in which case the earlier bag's id is used.
            const std::string& id = to.fellowId.empty() ? from.fellowId : to.fellowId;
            lines.push_back(fmt::format("{}命魂 +{}", FellowName(id), shards));
        }
        return lines;
    }

    Lines SecretLosses() const {
        // The realm before the battle sets the rate. At a loss rate of 30, 70 percent is retained,
        // so 45 herbs leave 31 and the line shows a loss of 14.
        const int retain = 100 - SecretRealmService::LossRate(before.realmIndex);
        Lines lines;
        const auto addLoss = [&](std::string_view label, int amount) {
            const int loss = RawLoss(amount, retain);
            if (loss > 0) lines.push_back(fmt::format("{} -{}", label, FormatNumber(loss)));
        };
        for (const auto& [label, field] : kBagResources) addLoss(label, before.secret.*field);
        for (const auto& [id, amount] : before.secret.items) addLoss(ItemName(id), amount);
        return lines;
    }

    std::string ItemName(const std::string& id) const {
        // Items are looked up before pills, so an id found in both takes the item's name, dressed
        // according to its quality.
        if (const auto* item = configs.Item(id)) {
            return ItemQualityService::RichName(item->name, ItemQualityService::Rank(*item));
        }
        const auto* pill = configs.Pill(id);
        return pill ? pill->name : id;
    }

    std::string FellowName(const std::string& id) const {
        const auto* fellow = configs.Fellow(id);
        // An empty id gets a general word, since falling back to the id would leave a blank.
        return fellow ? fellow->name : id.empty() ? "契灵" : id;
    }

    std::string RealmName(const Snapshot& at) const {
        return configs.Realm(at.realmIndex).name + "·" +
               RealmProgressionService::StageName(at.realmIndex, at.realmStage);
    }

    const Snapshot& before;
    const Snapshot& after;
    const GameConfigs& configs;
};

}  // namespace

// Designated initialisers have to follow the order in which the members are declared, so a new
// field goes in the matching place. The lists pass through helpers that make ids unique, as the
// comparison expects.
Snapshot Snapshot::Capture(const GameState& state) {
    return {.spiritStones = state.spiritStones,
            .cultivation = state.cultivation,
            .stamina = state.stamina,
            .herbs = state.herbs,
            .ore = state.ore,
            .artifactSand = state.artifactSand,
            .contribution = state.sectContribution,
            .essence = state.companionEssence,
            .jade = state.breakthroughJade,
            .tokens = state.fateTokens,
            .clues = state.storyClues,
            .body = state.body,
            .meridian = state.meridian,
            .luck = state.luck,
            .soul = state.soul,
            .daoHeart = state.daoHeart,
            .sectFunds = state.sect.funds,
            .sectMaterials = state.sect.materials,
            .sectPrestige = state.sect.prestige,
            .sectSupplies = state.sect.supplies,
            .sectClaimedNodes = state.sect.claimedNodes,
            .realmIndex = state.realmIndex,
            .realmStage = state.realmStage,
            .maxHp = state.maxHp,
            .attack = state.attack,
            .defense = state.defense,
            .storyChapter = state.storyChapter,
            .inventory = SumById(state.inventory),
            .fellows = CaptureFellows(state),
            .learnedSkills = Distinct(state.learnedSkills),
            .flags = Distinct(state.flags),
            .completedEncounters = Distinct(state.completedEncounters),
            .secret = CaptureSecret(state.secretRealmRun)};
}

BattleSettlementPresentation Snapshot::Compare(const Snapshot& before, const Snapshot& after,
                                               const GameConfigs& configs, const EncounterConfig* encounter, bool win) {
    const Comparison comparison(before, after, configs);
    // Without an encounter the id is empty, matches neither special case and ends in the general
    // texts.
    const std::string_view id = encounter ? std::string_view(encounter->id) : "";
    if (id.starts_with("secret_")) return win ? comparison.SecretWin() : comparison.SecretDefeat();
    if (id != "tribulation_core") return win ? comparison.GeneralWin() : comparison.GeneralDefeat();
    if (win) return comparison.TribulationWin();
    // A failed tribulation gets fixed text; neither snapshot is looked at.
    return {"渡劫结果\n修为与已有资源均未扣除", "调整契灵、装备与功法后可再次渡劫。"};
}
