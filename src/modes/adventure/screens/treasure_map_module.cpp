/*
 * Runs the treasure hunt window, which has two faces: the offer of a map tier while no run is
 * active, and the run itself. Refresh picks the face from the game state, and both draw the cells
 * through RefreshGrid. A click on a cell goes to Probe, which may meet a beast; FightBeast then
 * starts a battle, and OnBattleComplete settles it or CancelBeastProbe takes the step back.
 * Extract ends the visit with a summary. The run lives in the game state; the window itself
 * remembers the chosen tier.
 */
#include "modes/adventure/screens/treasure_map_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle_screen/battle_module.h"
#include "battle_screen/battle_result_window.h"
#include "battle_screen/battle_settlement_snapshot.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/treasure_grid.h"
#include "modes/adventure/rules/treasure_map_recovery.h"
#include "modes/adventure/rules/treasure_map_service.h"
#include "modes/adventure/screens/adventure_texts.h"
#include "modes/adventure/screens/treasure_cell_look.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Hunt = TreasureMapService;

// Leaves 4 units between the route text and a tier button, which is 136 wide.
constexpr float kRoomForTierButton = 140;

// Refers to the live state, so what it returns changes with the next action. Code that needs the
// run as it was must copy it, as Extract does.
const TreasureMapRunState& Run() { return Game::State().treasureMapRun; }

// A negative index means that no beast is waiting for its battle's outcome.
bool ResolvingBattle() { return Run().pendingBeastIndex >= 0; }

std::string TierName(int tier) { return tier <= 0 ? "凡·残图" : tier == 1 ? "灵·灵图" : "仙·古图"; }

// Sorted here so that the previous and next buttons move up and down by tier, whatever the order
// of the table.
std::vector<int> TiersInOrder() {
    std::vector<int> tiers;
    for (const auto& map : Game::Configs().TreasureMaps) tiers.push_back(map.tier);
    std::ranges::sort(tiers);
    return tiers;
}

std::string RunStatus(const GameState& state) {
    const TreasureMapRunState& run = state.treasureMapRun;
    // The first match wins: a finished run says so even with no steps left, and a fight outranks
    // spent steps.
    const char* word = run.completed        ? "核心已到手"
                       : ResolvingBattle()  ? "正在迎战凶兽"
                       : run.stepsLeft <= 0 ? "行动力耗尽"
                                            : "路线探索中";
    return fmt::format("{}　行动 {}　真元 {}/{}\n寻龙印 {}/{}　护符 {}　气血 {}/{}", Colored(word, kit::kPaleGold),
                       run.stepsLeft, state.stamina, state.maxStamina, run.keysFound, run.sealsTotal, run.wardCharges,
                       state.hp, state.maxHp);
}

std::string RunRoute(const TreasureMapRunState& run) {
    // With 3 seals in all and 1 found, the goal asks for 2 more. At 0 it points to the core's
    // entrance instead.
    const int missing = run.sealsTotal - run.keysFound;
    const std::string goal = run.completed ? "立即撤离，带回核心宝藏"
                             : missing > 0 ? fmt::format("再找 {} 枚寻龙印，开启核心入口", missing)
                                           : "核心入口已开，前往地图顶端";
    // Asks the same rule that prices the cells on the grid, so the list and the cells show the
    // same costs.
    const auto cost = [&](int type) { return Hunt::OperationTrueYuanCost(Game::Configs(), run, type); };
    return fmt::format("<b>当前目标　{}</b>\n宝匣 {} 真元｜凶兽 {} 真元｜核心 {} 真元", Colored(goal, kit::kCinnabar),
                       cost(TreasureCell::kChest), cost(TreasureCell::kBeast), cost(TreasureCell::kCore));
}

std::string OfferedRoute(const TreasureMapConfig& map, std::string_view lockReason) {
    // The numbered fields let the size appear twice, as in 5×5. The reason comes in already
    // coloured by the caller.
    return fmt::format("<b>{0}</b>\n{1}×{1}｜行动 {2}｜寻龙印 {3}｜宝匣 {4}｜凶兽 {5}｜核心 {6} 真元\n{7}", map.name,
                       map.size, map.stepBudget, map.coreSeals, Hunt::ChestOpenCost, Hunt::BeastChallengeCost(map.tier),
                       map.trueYuanCost, lockReason);
}

/// The codex takes a line of its own, so that a relic's name is never broken across two.
std::string Bag(const GameState& state) {
    const TreasureMapRunState& run = state.treasureMapRun;
    const auto relics = Hunt::RelicCodexNames(state, Game::Configs());
    // Both loot counts belong to a run, so outside one they read 0 and do not show what an earlier
    // run left.
    return fmt::format("行囊　宝匣 {}　｜　凶兽战利品 {}\n古迹志　{}", run.active ? Hunt::LootCount(run) : 0,
                       run.active ? Hunt::BeastLootCount(run) : 0, relics.empty() ? "尚无收录" : Join(relics, "、"));
}

void ShowCell(const TreasureCellView& cell, const TreasureCellLook& look) {
    cell.background->SetColor(look.tint);
    cell.icon->SetPicture(kit::Picture(look.picture)).SetAlpha(look.fog ? 0.8f : 1);
    cell.label->SetText(look.label).SetColor(look.fog ? kit::kFadedInk : kit::kInk);
    // The cell's look knows nothing of a pending fight, so the lock is added here. The button and
    // its frame use the same value and cannot disagree.
    const bool canStep = look.canStep && !ResolvingBattle();
    cell.button->SetInteractable(canStep);
    cell.invitation->SetActive(canStep);
}

}  // namespace

TreasureMapModule& TreasureMapModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("探宝窗口");
    return root.Add<TreasureMapModule>(BuildTreasureMap(root));
}

void TreasureMapModule::Bind() {
    for (int i = 0; i < Count(view.cells); ++i) view.cells[i].button->OnClick([this, i] { Probe(i); });
    view.enterButton->OnClick([this] { Enter(); });
    view.extractButton->OnClick([this] { Extract(); });
    view.closeButton->OnClick([this] { Close(); });
    view.previousTierButton->OnClick([this] { SelectTier(-1); });
    view.nextTierButton->OnClick([this] { SelectTier(+1); });
}

void TreasureMapModule::Open() { kit::Open(*this); }

void TreasureMapModule::OnShow() {
    // The start-up gate ends a battle when it locks the game during play.
    if (ResolvingBattle()) Game::Change(TreasureMapService::RecoverInterruptedBattle);
    view.resultText->SetText("点按金框中的格子，继续探路。");
}

// Keeps the player's choice while its tier exists. Otherwise it takes the tier that the service
// offers, then the lowest in the tables, and -1 when there are no maps.
void TreasureMapModule::EnsureSelectedTier() {
    const std::vector<int> tiers = TiersInOrder();
    if (Has(tiers, selectedTier)) return;
    const TreasureMapConfig* offer = Hunt::OfferTier(Game::State(), Game::Configs());
    selectedTier = offer ? offer->tier : tiers.empty() ? -1 : tiers.front();
}

void TreasureMapModule::Refresh() {
    // Must come first, because RefreshOffer looks its map up by the selected tier.
    EnsureSelectedTier();
    const bool hunting = Run().active;
    // Changing the tier makes sense outside a run and with at least two maps to choose from.
    const bool choosing = !hunting && Count(Game::Configs().TreasureMaps) > 1;
    view.enterButton->SetActive(!hunting);
    view.extractButton->SetActive(hunting);
    view.previousTierButton->SetActive(choosing);
    view.nextTierButton->SetActive(choosing);
    // The text gives up room at its sides while the tier buttons are shown and takes the full
    // width without them.
    view.routeInfoText->GetNode().Fill(Insets::Symmetric(choosing ? kRoomForTierButton : 0, 0));
    view.lootText->SetText(Bag(Game::State()));
    hunting ? RefreshRun() : RefreshOffer();
}

void TreasureMapModule::RefreshOffer() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const TreasureMapConfig* map = Hunt::ExactMap(configs, selectedTier);
    const bool canEnter = map && Hunt::CanBeginTier(state, configs, selectedTier);
    const std::vector<int> tiers = TiersInOrder();
    view.titleText->SetText("探宝寻踪");
    view.descriptionText->SetText("用上一图、下一图选择图阶。进入与路线探索免费，取得宝匣、凶兽和核心奖励会消耗真元。");
    view.enterButton->SetInteractable(canEnter);
    // Without a map the && stops before front() and back(), which must not be called on an empty
    // list.
    view.previousTierButton->SetInteractable(map && selectedTier > tiers.front());
    view.nextTierButton->SetInteractable(map && selectedTier < tiers.back());
    // Fits the preview to the cells that exist: a map of size 9 would be drawn 7 wide, and having
    // no map gives a 5 × 5 field of fog.
    RefreshGrid(Clamp(map ? map->size : 0, kSmallestTreasureGrid, kLargestTreasureGrid));

    // The lines below use the map, so this case has to fill in its own texts and leave.
    if (!map) {
        view.statusText->SetText("暂无可用的藏宝图");
        view.routeInfoText->SetText("暂无藏宝图配置");
        view.enterButton->SetLabel("暂无可用藏宝图");
        return;
    }
    const std::string reason = Hunt::TierLockReason(state, configs, selectedTier);
    view.statusText->SetText(
        fmt::format("{}　{}　真元 {}/{}", Colored(map->name, kit::kPaleGold), reason, state.stamina, state.maxStamina));
    view.routeInfoText->SetText(OfferedRoute(*map, Colored(reason, canEnter ? kit::kJadeInk : kit::kCinnabar)));
    // Takes over the line that Tell writes to, so outside a run a message lasts until the next
    // refresh.
    view.resultText->SetText(map->description);
    view.enterButton->SetLabel(canEnter ? "免费进入 " + map->name : reason);
}

void TreasureMapModule::RefreshRun() {
    view.titleText->SetText(TierName(Run().tier));
    view.descriptionText->SetText("行走与折返免费；开启宝匣、挑战凶兽、夺取核心消耗真元。先收集寻龙印，再前往顶端。");
    view.statusText->SetText(RunStatus(Game::State()));
    view.routeInfoText->SetText(RunRoute(Run()));
    // Leaving is barred until the pending fight has been settled or called off.
    view.extractButton->SetInteractable(!ResolvingBattle());
    view.extractButton->SetLabel(Run().completed ? "携核心归来并结算" : "携宝撤离并结算");
    RefreshGrid(Run().size);
}

void TreasureMapModule::RefreshGrid(int side) {
    for (int i = 0; i < Count(view.cells); ++i) {
        const TreasureCellView& cell = view.cells[i];
        // A side of 5 keeps cells 0 to 24 and hides the other 24 of the 49.
        cell.button->SetActive(i < side * side);
        if (!cell.button->IsActive()) continue;
        LayoutTreasureCell(*cell.button, i, side);
        // Outside a run there is nothing to know, so the default look makes the whole preview fog
        // with no cell to step on.
        ShowCell(cell, Run().active ? TreasureCellLook::Of(Game::Configs(), Run(), i) : TreasureCellLook{});
    }
}

// The line in the window gets the message in both cases; an urgent one appears as a toast as well.
void TreasureMapModule::Tell(std::string_view message, bool urgent) {
    view.resultText->SetText(message);
    if (urgent) Toast(message);
}

void TreasureMapModule::SelectTier(int direction) {
    const std::vector<int> tiers = TiersInOrder();
    // At either end the tier stays as it is. The buttons that lead here are shown with two or more
    // maps, so the list is not empty.
    selectedTier = AtClamped(tiers, IndexOf(tiers, selectedTier) + direction);
    Refresh();
}

void TreasureMapModule::Enter() {
    const Outcome begun =
        Game::Apply([&](GameState& state) { return Hunt::Begin(state, Game::Configs(), selectedTier); });
    // A refusal is also shown as a toast, a successful start just in the window's line.
    Tell(begun.message, !begun.ok);
}

void TreasureMapModule::Probe(int index) {
    using enum TreasureProbeStatus;
    // Declared outside the action so that the result, with its encounter, is still there once the
    // state has been changed.
    TreasureProbeResult step;
    Game::Change([&](GameState& state) { step = Hunt::Probe(state, Game::Configs(), index); });
    if (step.encounter) return FightBeast(*step.encounter, index);
    // Reached when no beast was met. A refused step and a sealed core are made urgent, because the
    // player's click did not do what was asked.
    Tell(step.message, step.status == Refused || step.status == CoreSealed);
}

// The probe has already changed the state when this runs. Either the battle starts and its outcome
// arrives later in OnBattleComplete, or the code falls through and the probe is cancelled, so a
// beast without a battle does not keep the map locked.
void TreasureMapModule::FightBeast(const EncounterConfig& beast, int index) {
    BattleModule* battle = BattleModule::Find();
    // The && keeps StartBattle from being called without a battle window. The callback copies the
    // cell's index, which the settlement needs after this method has returned.
    if (MissingWidget::PresentOrError(battle, "[探宝] 独立战斗窗口或凶兽遭遇未绑定，已回滚本次行动。") &&
        battle->StartBattle(beast, [this, index](bool win, const auto&) { OnBattleComplete(win, index); })) {
        return;
    }
    Game::Change([&](GameState& state) { Hunt::CancelBeastProbe(state, index); });
    // `battle` tells the two failures apart: a window that would not start the fight, or none at
    // all.
    Tell(battle ? "凶兽战斗启动失败，本次行动力已返还。" : "战斗窗口暂不可用，本次行动力已返还。", true);
}

void TreasureMapModule::OnBattleComplete(bool win, int index) {
    std::string message;
    Game::Change([&](GameState& state) {
        // Both functions take the same arguments, so the outcome merely picks which one settles
        // the cell and words the message.
        message = (win ? Hunt::ResolveBeastWin : Hunt::ResolveBeastLoss)(state, Game::Configs(), index);
    });
    Tell(message, true);
    // Comes after Tell, so the toast is raised before a loss shuts the window.
    if (!win) Close();
}

void TreasureMapModule::Extract() {
    const GameConfigs& configs = Game::Configs();
    // A copy: the summary tells of the run that the extraction ends.
    const TreasureMapRunState run = Run();  // NOLINT(performance-unnecessary-copy-initialization)
    const TreasureMapConfig* map = configs.TreasureMap(run.tier);
    // Worked out from the copied run: leaving without the core, or a tier that the tables lack,
    // gives 0.
    const int fragments = run.completed && map ? map->fragmentsReward : 0;

    // The rewards are found by comparing the state before and after the extraction, so the two
    // captures must enclose that call and nothing else that pays out.
    const auto before = BattleSettlementSnapshot::Capture(Game::State());
    const Outcome extracted = Game::Apply([&](GameState& state) { return Hunt::Extract(state, configs); });
    const auto after = BattleSettlementSnapshot::Capture(Game::State());
    std::string rewards = AdventureTexts::RewardLines(
        BattleSettlementSnapshot::Compare(before, after, configs, nullptr, true).rewardText);
    // Fragments get a line of their own, with a line break before it when other rewards are listed
    // above. Without rewards the text starts with the fragments.
    if (fragments > 0) rewards += fmt::format("{}残图碎片 +{}", rewards.empty() ? "" : "\n", fragments);

    Close();
    // Built on first use and kept for later runs. It goes under this window's parent, beside this
    // window and not inside it, because this one has just been closed.
    if (!settlementWindow) {
        settlementWindow = BattleResultWindow::Build(*GetNode().Parent());
        settlementWindow->GetNode().SetName("TreasureSettlementPanel");
    }
    // Whether a higher tier was unlocked is read from the wording of the extraction's message, so
    // changing that phrase in the service changes the closing line here. The counts come from the
    // copied run, not from the live one.
    settlementWindow->ShowTreasureSummary(
        fmt::format("{} · {}", map ? map->name : TierName(run.tier), run.completed ? "核心归来" : "主动撤离"), rewards,
        Contains(extracted.message, "更高图阶") ? "奖励已全部入账，更高图阶已经解锁。"
                                                : "奖励已全部入账，点击确定返回游历。",
        Hunt::LootCount(run), Hunt::BeastLootCount(run), fragments, run.completed);
}
