/*
 * Brings an older save up to date by running a table of numbered steps over it. MigrateState walks
 * kSteps from top to bottom, skips the steps that the save has already passed, and after each of
 * the others stamps its version on the state. Every change function gets the same state and one
 * shared Context, so all of them work with the same instant and day. The order matters: later
 * steps read what earlier ones wrote, and some empty the very fields that an earlier step has to
 * look at.
 */
#include "core/root/state_migration.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "battle/dao_seal_service.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/state/repairs.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/equipment_build_service.h"
#include "growth/rules/pill_service.h"
#include "modes/adventure/rules/adventure_progression_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/realms/rules/realm_calendar.h"
#include "sect/rules/sect_disciples.h"

using namespace repairs;

namespace {

// What a step may need besides the state. It refers to the tables without owning them, and lives
// only as long as one MigrateState call; `today` is the China date of `now`.
struct Context {
    const GameConfigs& configs;
    Ticks now;
    std::string today;
};

void Announce(std::string_view text) { Log::Info(fmt::format("[存档迁移] {}", text)); }

// Keeps the fraction of the stage that was done, not the amount. In realm 1 at stage 1 the old
// need is 480 * 2 = 960, so 480 cultivation is a ratio of 0.5; with a new need of 1000 for that
// realm, the result is 0.5 * 1000 * 2 = 1000.
void ConvertCultivationCurve(GameState& s, const Context& c) {
    constexpr int64_t kOldNeeds[] = {120, 480, 1'600, 5'200, 16'800, 52'000, 160'000, 480'000};
    // The old curve has eight realms, so a higher index uses the last one, and the new need is
    // looked up with the same clamped index.
    const int realm = Clamp(s.realmIndex, 0, Count(kOldNeeds) - 1);
    const int64_t stages = s.realmStage + 1;
    const int64_t oldNeed = kOldNeeds[realm] * stages;
    // The cap keeps a full or overfull stage just short of complete on the new curve. The test for
    // less than 1 keeps a zero need out of the division.
    const double ratio = oldNeed < 1 ? 0 : std::min(0.99, static_cast<double>(s.cultivation) / oldNeed);
    s.cultivation = TruncateToInt64(ratio * (c.configs.Realm(realm).need * stages));
    // The base times move to the migration's instant, so that time before it is no longer counted
    // from them.
    s.lastCultivationUtcTicks = s.lastStaminaUtcTicks = s.fieldLastCollectUtcTicks = c.now;
}

// The single old progress becomes the cultivation line's; this step leaves the adventure and
// growth lines as they are.
void SplitDailyTasks(GameState& s, const Context&) {
    s.dailyCultivationProgress = s.dailyQuestProgress;
    // 7 is 0b111, all three lines claimed, so a player who had taken the old daily reward cannot
    // take the new ones for the same progress.
    s.dailyClaimMask = s.dailyRewardClaimed ? 7 : 0;
}

void AddArmor(GameState& s, const Context&) {
    if (s.equippedArmor.empty()) s.equippedArmor = "armor_cloth";
    // Added even when other armor is worn, but never as a second entry. It also makes sure that
    // the cloth armor equipped above exists in the inventory.
    if (!FindBy(s.inventory, &InventoryEntry::id, "armor_cloth")) s.inventory.emplace_back("armor_cloth", 1);
}

void AddFoundationBranches(GameState& s, const Context&) {
    if (s.bodyBranch.empty()) s.bodyBranch = "金刚道";
    if (s.meridianBranch.empty()) s.meridianBranch = "周天脉";
}

// Moves the plain pill count into the inventory as one kind of pill. The count is then zeroed, so
// the pills do not exist twice; a negative count adds nothing.
void StockGenericPills(GameState& s, const Context&) {
    if (s.pills > 0) PillService::Add(s, "pill_gather_qi", s.pills);
    s.pills = 0;
}

void OpenMarket(GameState& s, const Context&) {
    // An empty date equals no day, so the market does not pass for one already set up today.
    s.marketDate.clear();
    s.marketRefreshCount = s.marketPurchaseMask = s.ghostPurchaseMask = s.marketBountyMask = 0;
}

// RefundAuction calls this too, and must pay first, as the escrow is kept in the lots that are
// dropped here.
void ClearAuction(GameState& s, const Context&) {
    s.auctionCycle = -1;
    s.auctionLots.clear();
    s.auctionFeed.clear();
    s.auctionResult.clear();
}

// Keeps bits 0 to 2, moves old bits 8 to 15 to the places in kNewBits, and drops the rest. With
// bits 1 and 9 set, 0x202, bit 9 is the second moved bit and goes to 11, which gives 0x802.
void MoveClaimBits(GameState& s, const Context&) {
    constexpr int kFirstMovedBit = 8;
    constexpr int kNewBits[] = {8, 11, 14, 16, 18, 20, 22, 24};
    int mask = s.progressionClaimMask & 0b111;
    // Reads the old field and collects in `mask`, because the ranges overlap: 11 is both a new
    // place and an old bit, and moving in place would read it again.
    for (int i = 0; i < Count(kNewBits); ++i)
        mask |= (s.progressionClaimMask >> (kFirstMovedBit + i) & 1) << kNewBits[i];
    s.progressionClaimMask = mask;
    s.dailyActivityClaimMask = 0;
}

void CapFellowSkills(GameState& s, const Context& c) {
    for (auto& fellow : s.fellows) {
        // A fellow missing from the table is held to level 10 instead of a maximum of its own.
        const auto* skill = c.configs.FellowSkill(fellow.id);
        ClampTo(fellow.skillLevel, 1, skill ? skill->maxLevel : 10);
        ClampTo(fellow.bond, 0, 60);
    }
}

void CountPermanentPills(GameState& s, const Context& c) {
    for (auto& usage : s.pillUsages) {
        const auto* pill = c.configs.Pill(usage.pillId);
        // The total only ever rises: a count of 5 with a total of 2 gives 5, and a total of 8
        // stays. The 0 lifts negative values. Pills that the tables no longer know are left alone.
        if (pill && pill->category == "permanent") usage.totalCount = std::max({usage.totalCount, usage.count, 0});
    }
}

void RestartWeeklyGoals(GameState& s, const Context&) {
    s.weeklyCultivation = s.weeklyBattles = s.weeklyGrowth = 0;
    s.weeklyKey.clear();
    // Clears only the low eight bits. The claims that MoveClaimBits placed from bit 8 upwards
    // survive.
    s.progressionClaimMask &= ~0xFF;
}

// Applies only to a run in progress that has no unit health yet. Each filled slot of the formation
// starts from the party's shared percentage: at 60 with three filled slots, three units get 60
// each. Empty slots get no entry.
void GiveUnitsTheirOwnHealth(GameState& s, const Context&) {
    auto& run = s.secretRealmRun;
    if (!run.active || !run.unitVitals.empty()) return;
    for (const auto& id : s.formation) {
        if (!id.empty()) run.unitVitals.emplace_back(id, run.partyHpPercent);
    }
}

void SplitBattleCounters(GameState& s, const Context&) {
    // Rebuilt from the completed lists: 40 mainline and 5 small world encounters give 45.
    // BackfillSoulRewards later decides by this number which realms were unlocked.
    s.mainStageClears = Count(s.completedEncounters) + Count(s.completedSmallWorldEncounters);
    s.repeatBattleWins = s.sweepCount = s.sweepRewardCountToday = s.meditationBonusClaimedCyclesToday = 0;
}

// The maximum goes up first, since the current stamina is capped by the new one: 28 of 30 becomes
// 32 of 34. A maximum of 10 is lifted to 24, while a stamina of 10 becomes 14.
void RaiseStamina(GameState& s, const Context&) {
    s.maxStamina = std::max(24, s.maxStamina + 4);
    s.stamina = std::min(s.maxStamina, s.stamina + 4);
    s.dailyPracticeWins = 0;
}

// Clears the guard's uptime and any anomaly under way. The count of past anomalies and the last
// trusted time are kept.
void StartTimeGuard(GameState& s, const Context&) {
    s.timeGuardUptimeMilliseconds = s.timeAnomalySystemUtcTicks = 0;
    s.timeAnomalyDetected = false;
    s.timeAnomalyDirection = 0;
}

// The order is fixed: the escrow is paid back while the lots still exist, then the auction is
// cleared, and the message comes last because clearing empties the feed.
void RefundAuction(GameState& s, const Context& c) {
    for (const auto& lot : s.auctionLots) s.spiritStones = EconomyValueService::Add(s.spiritStones, lot.playerEscrow);
    ClearAuction(s, c);
    s.auctionFeed = "拍卖行已按新版参考估值重新核价，旧轮次保证金已全部退回。";
}

// Adds each bonus to the matching pool and zeroes it, so that nothing can be claimed from both.
// The cave's stone, herb and token bonuses go into the offline pools for the same goods.
void MergeBonusesIntoVideoPool(GameState& s, const Context&) {
    const auto merge = [](auto& bonus, auto& pool) {
        pool = EconomyValueService::Add(pool, bonus);
        bonus = 0;
    };
    merge(s.pendingOfflineCultivationBonus, s.pendingOfflineCultivationAdBonus);
    merge(s.pendingOfflineStaminaBonus, s.pendingOfflineStaminaAdBonus);
    merge(s.pendingCaveStoneBonus, s.pendingOfflineStoneAdBonus);
    merge(s.pendingCaveHerbBonus, s.pendingOfflineHerbAdBonus);
    merge(s.pendingCaveTokenBonus, s.pendingOfflineTokenAdBonus);
    s.meditationBonusCyclesToday = s.meditationBonusClaimedCyclesToday = 0;
    s.meditationBonusDate.clear();
}

void RetireBondTalks(GameState& s, const Context&) {
    for (auto& fellow : s.fellows) {
        fellow.bond = 0;
        fellow.lastBondTalkDate.clear();
    }
}

// The player's state and each fellow hold the same `slotGrowth`, so one generic function resets
// both.
void StartTempering(GameState& s, const Context&) {
    const auto reset = [](auto& owner) {
        owner.slotGrowth.artifactSlotTemperLevel = owner.slotGrowth.artifactSlotTemperFails =
            owner.slotGrowth.artifactSlotTemperAttempts = 0;
    };
    reset(s);
    std::ranges::for_each(s.fellows, reset);
}

// Moves the player to region 12 only if there are old small world clears and no encounter of the
// extended mainline is done yet. It must run before MoveSmallWorldClears, which empties the list
// tested here.
void PointAtExtendedMainline(GameState& s, const Context&) {
    const bool begun = AnyOf(s.completedEncounters, [](const std::string& id) { return id.starts_with("enc_13_"); });
    if (!s.completedSmallWorldEncounters.empty() && !begun) s.currentRegion = 12;
}

// Logs for itself, as the message needs the number of moved clears; its row in kSteps therefore
// has no announcement.
void MoveSmallWorldClears(GameState& s, const Context& c) {
    const int moved = AdventureProgressionService::MigrateHiddenSmallWorldProgress(s, c.configs);
    Announce(fmt::format("已将{}场余烬完成记录平移到扩展主线并清空余烬记录；未发放额外奖励或首通里程碑。", moved));
}

void StartDivination(GameState& s, const Context&) {
    s.tianjiDate.clear();
    s.tianjiUsesToday = 0;
}

// The old save holds a number of clears but not which realms they were in, so the clears are
// credited to the unlocked realms in region order. With five unlocked, 3 clears mark the first
// three and 9 clears mark all five.
void BackfillSoulRewards(GameState& s, const Context& c) {
    auto realms = Select(c.configs.SecretRealms, [&](const auto& row) { return row.unlockWins <= s.mainStageClears; });
    SortBy(realms, &SecretRealmConfig::regionIndex);
    // The clamp keeps the resize from growing the list, which would add null pointers for the loop
    // below to follow. A negative count leaves it empty.
    realms.resize(Clamp(s.secretRealmClears, 0, Count(realms)));
    for (const auto* realm : realms) AddUnique(s.claimedSecretRealmSoulRewards, realm->id);
    s.secretRealmRun.temporaryFellowId.clear();
    s.secretRealmRun.temporaryFellowShards = 0;
}

// Serves two rows of kSteps, so a save from before both is reset twice with the same day.
void RestartRogueTrial(GameState& s, const Context& c) { s.secretRogueRun.Reset(c.today); }

// Writes two log lines, so its row in kSteps has an empty announcement too.
void RestartEndlessRealm(GameState& s, const Context& c) {
    EndlessSecretRealmService::MigrateLegacyDifficulty(s.endlessSecretRealmRun, c.today, true);
    Announce("天衍无尽境十二域版本已启用；旧版天衍状态将按独立版本一次性重开。");
    Announce("已清空十二域上线前的天衍无尽境旧存档，按当前日期重新开始；其他秘境与玩家资源保持不变。");
}

void DropPendingSoulStars(GameState& s, const Context&) {
    for (auto& fellow : s.fellows) fellow.pendingSoulStarEffectCount = 0;
}

// The rank is derived from the points, so the stored one is computed anew instead of being trusted
// to match them.
void RankDaoSeals(GameState& s, const Context&) {
    for (auto& fellow : s.fellows) fellow.daoSealRank = DaoSealService::Rank(fellow.daoSealPoints);
}

// Puts -1 in place of a turn number for every condition and disciple. Injuries and fatigue are not
// touched.
void ForgetExertion(GameState& s, const Context&) {
    for (auto& condition : s.sect.combatConditions) condition.lastExertionTurn = -1;
    for (auto& disciple : s.sect.disciples) disciple.lastExertionTurn = -1;
}

void StartDiscipleLives(GameState& s, const Context&) {
    for (auto& disciple : s.sect.disciples) {
        // No warning turn is carried over, so disciples already in the sect do not start with a
        // departure under way.
        disciple.lifeCareTurn = disciple.departureWarningTurn = -1;
        disciple.leaveUntilTurn = 0;
    }
}

// Members lose their growth turns and are recalculated; candidates are only recalculated.
// Normalize comes last, so that it sees the recalculated values.
void StartDiscipleGrowth(GameState& s, const Context&) {
    for (auto& disciple : s.sect.disciples) {
        disciple.lastDutyGrowthTurn = disciple.lastBattleGrowthTurn = -1;
        SectService::RecalculateDisciple(disciple);
    }
    for (auto& candidate : s.sect.recruitCandidates) SectService::RecalculateDisciple(candidate);
    s.sect.Normalize();
}

// One row of the migration table. A row may have a change, an announcement, both or neither; with
// neither it only moves the version on.
struct Step {
    // The version a save has once this step is done. Saves already at it or above skip the step.
    int version;
    /// Empty where the change logs for itself.
    std::string_view announcement;
    /// Null where the defaults and the normalisation already give the feature all it needs.
    void (*change)(GameState&, const Context&) = nullptr;
};

// Must stay in ascending order: MigrateState stamps each version as it goes, so a lower row placed
// after a higher one would be skipped. A new step goes at the end, together with a raised
// GameState::kCurrentSaveVersion. Editing an existing row does not reach saves that have passed
// it. Short changes are written in the row itself, such as the one for version 58: a guide step of
// 21 becomes 22 to make room for the inserted step, while 20 stays.
constexpr Step kSteps[] = {
    {3, "已按自动打坐新曲线换算当前小境界修为进度。", ConvertCultivationCurve},
    {4, "已启用洞府灵脉灵石产线，首次产出从本次登录开始累计。",
     [](GameState& s, const Context& c) { s.stoneLastCollectUtcTicks = c.now; }},
    {5, "已升级为三线日课进度与独立奖励领取。", SplitDailyTasks},
    {6, "阵容已扩展为主角加四名契灵，原有上阵数据已保留。",
     [](GameState& s, const Context&) { s.formation.front() = "player"; }},
    {7, "已启用剧情事件链、统一奖励包与秘境临时行囊。",
     [](GameState& s, const Context&) { s.lastStoryEcho = "尘缘事件系统已重构，旧有命途选择全部保留。"; }},
    {8, "已启用秘境持续生命、创伤、祝福、诅咒、钥匙与临时法宝。"},
    {9, "已补齐主角护甲、装备词条与套装存档。", AddArmor},
    {10, "已启用一主两辅的功法装配方案。"},
    {11, "已启用周目标与长期图鉴成就。",
     [](GameState& s, const Context& c) { ProgressionService::RefreshWeek(s, ToChinaTime(c.now)); }},
    {12, "已启用装备稀有度、随机词条、锁定与重铸。"},
    {13, "已启用七日签到与每周免费补签。"},
    {14, "已启用肉身、经脉流派分支与金丹天劫。", AddFoundationBranches},
    {15, "通用成丹已转换为独立丹药库存，契灵已开放真实装备槽。", StockGenericPills},
    {16, "已将可叠加装备拆分为唯一实例，每件装备拥有独立词条与穿戴状态。",
     [](GameState& s, const Context& c) { EquipmentBuildService::MigrateToInstances(s, c.configs); }},
    {17, "已启用境界丹药限服、药性递减与灵兽定向喂养；旧灵兽经验会在打开灵兽详情时转入。",
     [](GameState& s, const Context&) { s.maxStamina = std::max(s.maxStamina, s.meridian / 4 + 20); }},
    {18, "已启用全局顶栏设置与默认战斗倍速。", [](GameState& s, const Context&) { s.battleSpeedPreference = 1; }},
    {19, "已启用四海坊市、每日货架与悬赏榜。", OpenMarket},
    {20, "已启用周期拍卖、NPC竞价、托管出价与捡漏鉴宝。", ClearAuction},
    {21, "已启用日课活跃宝箱、独立周修行与长期成就切页，旧成就领奖状态已对应迁移。", MoveClaimBits},
    {22, "已启用七日签到后的每日问安，签到活跃按自然日记录。",
     [](GameState& s, const Context&) { s.dailySigned = false; }},
    {23, "已启用背景音乐、音效偏好与兑换码领取记录。",
     [](GameState& s, const Context&) { s.musicEnabled = s.soundEnabled = true; }},
    {24, "已启用24名灵契专属绝技与逐人命座，旧养成数据已安全归入新上限。", CapFellowSkills},
    {25, "已启用洞府挂机与离线打坐激励双倍待领额度。"},
    {26, "已启用洞府免费收取后的激励同额补领，收取顺序不再影响双倍收益。"},
    {27, "已将离线双倍升级为在线与离线共用的吐纳双倍累计。"},
    {28, "吐纳双倍改为每轮最多累计8小时，领取成功后立即重开下一轮。"},
    {29, "已启用设备时间倒退保护。",
     [](GameState& s, const Context& c) { s.lastTrustedUtcTicks = std::max(s.lastTrustedUtcTicks, c.now); }},
    {30, "新手引导已升级为真实操作驱动。"},
    {31, "已启用永久因果历史与选项级前置条件。"},
    {32, "新手指引已升级为遮罩高亮与逐步操作流程。", [](GameState& s, const Context&) { s.guideStep = 0; }},
    {33, "永久属性丹改为累计服用额度，未使用次数可跨大境界保留。", CountPermanentPills},
    {34, "契缘已启用独立品质池、首次单抽、十连保底及30/80抽双保底。",
     [](GameState& s, const Context&) { s.recruitImmortalPity = 0; }},
    {35, "周修行已切换为新版一周目标，旧版低难度周进度和领取状态已重置。", RestartWeeklyGoals},
    {36, "秘境队伍生命已升级为入境锁阵、成员独立伤势与全员重伤战败。", GiveUnitsTheirOwnHealth},
    {37, "已拆分主线首次通关、真实战斗与扫荡计数，并启用首周成长新节奏。", SplitBattleCounters},
    {38, "真元基础上限提高4点，并启用每日阵法推演记录。", RaiseStamina},
    {39, "已启用问道塔连续首通进度与独立胜场记录。",
     [](GameState& s, const Context&) { s.towerWins = std::max(s.towerWins, s.towerHighestFloor); }},
    {40, "已启用设备单调时钟校验，阻止修改时间制造挂机收益和日刷新。", StartTimeGuard},
    {41, "已重置旧拍卖轮次并退回保证金，启用参考估值、溢价保护和真实捡漏奖励。", RefundAuction},
    {42, "已启用凡尘历练、结局图鉴、每日结局奖励与专属成就。"},
    {43, "已启用洞府契缘符产线，旧存档从本次登录开始累积契缘符。",
     [](GameState& s, const Context& c) { s.fateTokenLastCollectUtcTicks = c.now; }},
    {44, "已启用独立离线收益快照、普通领取与激励双倍补领。"},
    {45, "洞府双倍与吐纳补领已合并到离线收益，旧待领额度已完整保留。", MergeBonusesIntoVideoPool},
    {46, "契灵羁绊已改为上阵组合自动生效的阵缘，旧论道进度不再影响战斗。", RetireBondTalks},
    {47, "已启用角色装备位精炼、法宝位养炼、太初灵砂与御器负载，旧装备实例及穿戴关系完整保留。"},
    {48, "已启用问道塔每日最高层奖励与秘境太初灵砂临时行囊。",
     [](GameState& s, const Context&) { s.towerDailyRewardDate.clear(); }},
    {49, "已启用元婴后的分重境界，并移除境界突破的主线关卡门槛。"},
    {50, "已将元婴后境界修正为四个小境界、每境十重。"},
    {51, "已开放法宝位百重淬灵，圆满器位可持续消耗太初灵砂尝试提升。", StartTempering},
    {52, "已加入丹窍养成，旧契灵数据保持不变并自动补齐三个丹窍槽位。"},
    {53, "已加入60场主线重组关卡；旧余烬记录暂存，等待平移到扩展主线。", PointAtExtendedMainline},
    {54, "余烬奖励差额补发已取消，不向旧存档额外发放关卡资源。"},
    {55, "", MoveSmallWorldClears},
    {56, "已启用天机卜卦每日十次挑战记录。", StartDivination},
    {57, "已按历史秘境通关记录回填首通命魂领取状态；旧版局内暂存命魂已清理，不扣除任何已有永久资源。",
     BackfillSoulRewards},
    {58, "新手引导已补充洞府收益关闭步骤，进行中的引导断点已顺延。",
     [](GameState& s, const Context&) { s.guideStep += s.guideStep > 20 ? 1 : 0; }},
    {59, "已启用太初幻境每日锁档、逐关挑战与三选一临时构筑。", RestartRogueTrial},
    {60, "太初幻境已升级为每日十关、逐关奖励、消耗真元且失败可重复挑战。", RestartRogueTrial},
    {61, "太初幻境已记录每日已领奖关卡，支持锁域后重置挑战。"},
    {62, "太初幻境三选一已改为每次通关重新滚动。",
     [](GameState& s, const Context&) { s.secretRogueRun.choiceSerial = 0; }},
    {63, "已启用主角前后排战术位置与功法百级养成，旧功法按1级完整保留。",
     [](GameState& s, const Context&) { s.playerBattleRow = "后排"; }},
    {64, "已启用天衍无尽境独立每日状态。"},
    {65, "已启用抖音首页侧边栏复访每日奖励。",
     [](GameState& s, const Context&) { s.douyinSidebarRewardClaimed = false; }},
    {66, "", RestartEndlessRealm},
    {67, "已启用灵契归真与八星命星洗炼；旧命魂共鸣效果保持封存。", DropPendingSoulStars},
    {68, "已启用地域秘境五倍探索入口；旧存档统一保持一倍结算。",
     [](GameState& s, const Context&) { s.secretRealmRun.rewardMultiplier = 1; }},
    {69, "已启用镇脉守关周常与灵契道印；旧养成、秘境和资源数据完整保留。", RankDaoSeals},
    {70, ""},
    {71, "宗门伤疲改为成员战况结算，保留既有伤势与疲劳。", ForgetExertion},
    {72, "已补齐宗门驻点守备席位与弟子自主行为记录，保留既有编队与任职。"},
    {73, "已启用弟子生活事件；已有弟子不会凭空产生离宗预警。", StartDiscipleLives},
    {74, "驻点首席支持前后排切换，已有驻守默认前排。"},
    {75, "已启用弟子随职成长，等级经验与任职保持不变。", StartDiscipleGrowth},
};

// Stops the build when the current version is raised without a row, or a row is added without
// raising it. It looks at the last row only, not at the order of the others.
static_assert(std::end(kSteps)[-1].version == GameState::kCurrentSaveVersion);

}  // namespace

void MigrateState(GameState& state, const GameConfigs& configs, Ticks trustedUtc) {
    // Made once, so every step works with the same instant and day, however long the migration
    // takes.
    const Context context{configs, trustedUtc, DateKey(ToChinaTime(trustedUtc))};
    for (const auto& step : kSteps) {
        // Tested against the version as the loop raises it: a save at 73 runs the steps 74 and 75
        // only.
        if (state.saveVersion >= step.version) continue;
        if (step.change) step.change(state, context);
        // Set after the change, so while a step runs, or if it throws, the state still names the
        // last finished step.
        state.saveVersion = step.version;
        if (!step.announcement.empty()) Announce(step.announcement);
    }
}
