/*
 * Runs the tower window: choosing a floor, showing it, fighting for it and claiming the daily
 * reward. One number, selectedFloor, drives it all, since the page and the floors on it are
 * derived from that. SelectFloor clamps the number and calls Refresh, which redraws the window
 * from the game state. Challenge starts a battle and OnBattleComplete settles a win when the
 * battle reports back.
 */
#include "modes/adventure/screens/tower_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/combat_power_rating_service.h"
#include "battle/tower_battle_mechanic_service.h"
#include "battle_screen/battle_module.h"
#include "battle_screen/enemy_art_service.h"
#include "companions/rules/companion_service.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/adventure/rules/tower_service.h"
#include "modes/adventure/screens/tower_layout.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

// Empty parts between bars are dropped, so the list can be empty; callers check before taking an
// element.
std::vector<std::string> EnemyRoles(const TowerFloorConfig& floor) {
    return SplitNonEmpty(TowerService::Encounter(floor).formation, "|");
}

std::string FloorTitle(const TowerFloorConfig& floor) { return fmt::format("第{}层 · {}", floor.floor, floor.name); }

// The boss line and the battle rules are added when they are not blank, so a plain floor ends with
// its recommended power.
std::string FloorDetail(const TowerFloorConfig& floor) {
    std::string text = fmt::format("{}\n敌方阵容：{}\n推荐阵力：{}", Colored(floor.description, kit::kFadedInk),
                                   ReplaceAll(floor.formation, "|", "、"),
                                   CombatPowerRatingService::RecommendedPower(floor, Game::Configs()));
    if (!IsBlank(floor.bossMechanic)) text += "\n" + Colored("镇守机制：" + floor.bossMechanic, kit::kCinnabar);
    const std::string rules = TowerBattleMechanicService::Description(floor.mechanics);
    if (!IsBlank(rules)) text += "\n<b>战斗规则：</b>\n" + rules;
    return text;
}

}  // namespace

TowerModule& TowerModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("问道塔窗口");
    return root.Add<TowerModule>(BuildTower(root));
}

void TowerModule::Bind() {
    // Both pager buttons select the first floor of the neighbouring page. With floor 8 chosen,
    // FloorAt(0) is 6, so they lead to 1 and 11. SelectFloor clamps what falls outside the tower:
    // from the first page, 1 - 5 = -4 becomes 1.
    view.pager.previous->OnClick([this] { SelectFloor(FloorAt(0) - kTowerFloorsPerPage); });
    view.pager.next->OnClick([this] { SelectFloor(FloorAt(0) + kTowerFloorsPerPage); });
    for (int i = 0; i < Count(view.floors); ++i) view.floors[i].button->OnClick([this, i] { SelectFloor(FloorAt(i)); });
    view.challengeButton->OnClick([this] { Challenge(); });
    view.closeButton->OnClick([this] { Close(); });
    view.dailyRewardButton->OnClick([] {
        Game::Act([](GameState& state) {
            return TowerService::ClaimDailyReward(state, TowerService::DailyRewardKey(state));
        });
    });

    battle = BattleModule::Find();
    // Redraws the window when the battle module reports a change of activity. Without a battle
    // module there is nothing to listen to, and InBattle stays false.
    if (battle) Listen(battle->ActivityChanged, [this] { Refresh(); });
}

void TowerModule::Open() {
    kit::Open(*this);
    // One above the highest cleared floor; once the whole tower is cleared, the clamp in
    // SelectFloor brings it back to the top floor.
    SelectFloor(Game::State().towerHighestFloor + 1);
}

void TowerModule::Close() {
    if (!InBattle()) SetActive(false);
}

bool TowerModule::InBattle() const { return battle && battle->IsActive(); }

void TowerModule::SelectFloor(int floor) {
    // The inner max keeps the upper bound from falling below the lower one when the tables hold no
    // floors.
    selectedFloor = Clamp(floor, 1, std::max(1, TowerService::MaxFloor(Game::Configs())));
    Refresh();
}

void TowerModule::Refresh() {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const int top = TowerService::MaxFloor(configs);
    view.progressText->SetText(fmt::format("最高通关 第{}层 / {}层    当前阵力 {}", state.towerHighestFloor, top,
                                           CompanionService::FormationPower(state, configs)));
    view.pager.ShowUnspaced(Page(), kit::PageCount(top, kTowerFloorsPerPage));
    RefreshFloors();
    RefreshDailyReward();

    // May be null when the tables lack the floor; the detail panel then keeps what it showed
    // before.
    const TowerFloorConfig* floor = configs.TowerFloor(selectedFloor);
    view.challengeButton->SetInteractable(TowerService::CanChallenge(state, configs, floor).ok);
    if (floor) RefreshDetail(*floor);
}

void TowerModule::RefreshFloors() {
    const int highest = Game::State().towerHighestFloor;
    for (int slot = 0; slot < Count(view.floors); ++slot) {
        const TowerFloorView& row = view.floors[slot];
        // On a last page that is not full, the slots past the top floor find nothing and are
        // hidden.
        const TowerFloorConfig* floor = Game::Configs().TowerFloor(FloorAt(slot));
        row.button->SetActive(floor != nullptr);
        if (!floor) continue;

        // The floors already cleared and the one after them. With 7 cleared, floors 1 to 7 show a
        // tick, 8 the attack icon, and 9 a lock with its button disabled.
        const bool reachable = floor->floor - 1 <= highest;
        const auto roles = EnemyRoles(*floor);
        row.label->SetText(FloorTitle(*floor));
        // A boss keeps its red even while out of reach; the faded portrait and the lock still tell
        // that it is closed.
        row.label->SetColor(floor->isBoss ? kit::kCinnabar : reachable ? kit::kInk : kit::kFadedInk);
        // The first enemy stands for the floor. The check is needed because front() must not be
        // called on an empty list.
        row.guardian->SetSprite(EnemyArtService::Portrait({}, roles.empty() ? "" : roles.front()));
        row.guardian->SetAlpha(reachable ? 1 : 0.55f);
        row.status->SetPicture(kit::Picture(floor->floor <= highest ? "Kit/tick"
                                            : reachable             ? "Icons/attack"
                                                                    : "Kit/lock"));
        row.button->SetInteractable(reachable);
        kit::SetSelected(*row.button, floor->floor == selectedFloor);
    }
}

void TowerModule::RefreshDetail(const TowerFloorConfig& floor) {
    // exchange stores the new number and returns the old one, so the texts and portraits are
    // rebuilt when another floor is chosen, not on each refresh. The starting value of -1 lets the
    // first call through. Whatever depends on the player's progress must stay below this block, or
    // it would go stale while the same floor stays selected.
    if (std::exchange(lastDetailFloor, floor.floor) != floor.floor) {
        view.floorTitleText->SetText(FloorTitle(floor));
        view.detail.Show(FloorDetail(floor));
        const auto roles = EnemyRoles(floor);
        for (int i = 0; i < Count(view.enemyRoles); ++i) {
            view.enemyRoles[i]->SetActive(InRange(roles, i));
            if (InRange(roles, i)) view.enemyRoles[i]->SetSprite(EnemyArtService::Portrait({}, roles[i]));
        }
    }
    // Worked out on each refresh, because a battle can change it without changing the selected
    // floor.
    const bool claimed = Game::State().towerHighestFloor >= floor.floor;
    view.rewardText->SetText(claimed ? "<b>首通奖励已领取</b>\n重温不消耗真元，也不重复发放奖励。"
                                     : "<b>首通奖励</b>\n" + RewardUtility::Describe(floor.firstReward));
    view.rewards.Show(floor.firstReward);
    view.rewards.row->SetAlpha(claimed ? 0.6f : 1);
}

void TowerModule::RefreshDailyReward() {
    const GameState& state = Game::State();
    const bool opened = state.towerHighestFloor > 0;
    // Together with `opened` this gives three cases: not open before floor 1 is cleared, waiting
    // to be claimed, and already taken today.
    const bool waiting = TowerService::CanClaimDailyReward(state, TowerService::DailyRewardKey(state));
    view.resultText->SetText(opened ? fmt::format("每日奖励{} · {}", waiting ? "" : "（今日已领取）",
                                                  TowerService::DailyRewardPreview(state))
                                    : "每日奖励：通关第1层后开放");
    // Needs both conditions: nothing waits before floor 1 is cleared either, and the chest must
    // not look emptied then.
    view.dailyChest->SetPicture(kit::Picture(opened && !waiting ? "Icons/chest_open" : "Icons/chest"));
    view.dailyRewardButton->SetInteractable(waiting);
}

void TowerModule::Challenge() {
    // The order matters: InBattle on the right is reached when the battle window exists, and then
    // a second click during a fight is dropped without a message.
    if (!MissingWidget::PresentOrToast(battle.Get(), "独立战斗窗口尚未绑定") || InBattle()) return;
    const TowerFloorConfig* floor = Game::Configs().TowerFloor(selectedFloor);
    // Asks the rules again at the click, since the button's state dates from the last refresh. The
    // message of a refusal goes to the player.
    if (const Outcome allowed = TowerService::CanChallenge(Game::State(), Game::Configs(), floor); !allowed) {
        return Toast(allowed.message);
    }
    TapDBAnalytics::TrackTower("challenge_start", *floor, true);
    // Copies the floor's number, so the result counts for the floor that was fought even if the
    // selection changes before the battle ends.
    const auto complete = [this, number = floor->floor](bool win, const auto&) { OnBattleComplete(win, number); };
    if (!battle->StartBattle(TowerService::Encounter(*floor), complete)) Toast("问道塔战斗启动失败，本次没有任何损失");
}

void TowerModule::OnBattleComplete(bool win, int floorNumber) {
    // Looks the floor up again by number. It was found when the challenge began, which the
    // dereference relies on.
    const TowerFloorConfig& floor = *Game::Configs().TowerFloor(floorNumber);
    if (win) {
        Game::Act([&](GameState& state) { return TowerService::SettleVictory(state, Game::Configs(), floor); });
        // Must follow the settlement, because it reads the highest floor as that leaves it. After
        // a loss the selection stays, ready for another try.
        SelectFloor(Game::State().towerHighestFloor + 1);
    }
    TapDBAnalytics::TrackTower(win ? "challenge_win" : "challenge_fail", floor, win);
}
