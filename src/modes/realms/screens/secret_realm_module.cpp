/*
 * Runs the expedition screen on top of the rules in SecretRealmService, with the run itself kept
 * in the game state. OpenForRegion settles the region, and Refresh draws either the entrance or
 * the run from that state. A click on a lane takes a fresh list of choices and then either
 * resolves at once or starts a battle whose callback settles it. Changes go through Game::Apply or
 * Game::Change, and a run that ends by defeat or extraction closes the screen.
 */
#include "modes/realms/screens/secret_realm_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "battle/power_ratings.h"
#include "battle_screen/battle_module.h"
#include "companions/screens/companion_card_view.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/secret_realm_service.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/guide/guide_action_service.h"
#include "ui/guide/holds_guide_back.h"
#include "ui/kit/kit.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Rules = SecretRealmService;

constexpr float kLongToast = 1.65f;
constexpr Color kViolet = Color::Hex(0x6b4a8c);
constexpr Color kFallenShade = Color::Hex(0x585860);

struct LaneLook {
    std::string_view type;
    std::string_view name;
    std::string_view picture;  ///< A battle has none: it shows its foe.
    Color color;
};

constexpr LaneLook kLaneLooks[] = {
    {"battle", "战斗", "", kit::kCinnabar},
    {"elite", "精英", "", kit::kCinnabar},
    {"boss", "首领", "", kit::kCinnabar},
    {"resource", "采集", "Nodes/field", kit::kJade},
    {"story", "尘缘", "Tiles/tile_5", kit::kJade},
    {"rest", "调息", "Tiles/tile_7", kit::kJade},
    {"trap", "诅咒", "Tiles/tile_6", kViolet},
    {"curse", "诅咒", "Icons/status_poison", kViolet},
    {"blessing", "祝福", "Nodes/pool", kit::kJade},
    {"key", "界钥", "Icons/realm_key", kit::kGoldInk},
    {"gate", "封锁宝库", "Tiles/tile_8", kit::kGoldInk},
    {"artifact", "临时法宝", "Icons/sound", kit::kGoldInk},
    {"hidden_exit", "隐藏撤离", "Nodes/abyss", kViolet},
};
// Also the look for a type that the table lacks. A node of type "cache" gets here that way, as it
// has no row above.
constexpr LaneLook kCacheLook{"cache", "宝匣", "Icons/chest", kit::kGoldInk};

/// Before a run, the three lanes explain it.
struct Primer {
    std::string_view title, gist, description, picture;
};

constexpr Primer kPrimers[] = {{"一 · 选择路线", "每层三择一", "风险越高，\n收获通常越丰厚", "Icons/treasure_map"},
                               {"二 · 临时纳戒", "途中所得暂存", "成功撤离后\n才会带回", "Icons/ring"},
                               {"三 · 携宝撤离", "深入后可主动撤离", "战败只损失\n本轮部分收获", "Icons/chest_open"}};

// A view of the live state, not a snapshot: after a change it shows the new run, so values from
// before have to be copied or used first.
const SecretRealmRunState& Run() { return Game::State().secretRealmRun; }

// Lanes are reused, so ShowIcon and ShowFoe each switch the other's node off.
void ShowIcon(const ExpeditionLaneView& lane, std::string_view picture) {
    lane.foe->SetActive(false);
    lane.icon->SetPicture(kit::Picture(picture)).SetActive(true);
}

void ShowFoe(const ExpeditionLaneView& lane, const EncounterConfig& foe) {
    lane.icon->SetActive(false);
    lane.foe->SetActive(true);
    lane.foePicture.Show(RealmWidgets::EnemyPortrait(foe.artId, foe.isBoss ? "首领" : "输出"), kit::kVermilion);
}

// Undoes what a run may have left on the lane: a hidden button, its tints and its power line.
// Without tints the disabled button keeps its full colour and reads as a plain card.
void ShowPrimer(const ExpeditionLaneView& lane, const Primer& primer) {
    lane.button->SetActive(true);
    lane.button->SetTints(ControlTints::None());
    lane.button->SetInteractable(false);
    ShowIcon(lane, primer.picture);
    lane.title->SetText(primer.title);
    lane.tag->SetColor(kit::kJade);
    lane.tagText->SetText(primer.gist);
    lane.description->SetText(primer.description);
    lane.power->SetText("");
}

// Dresses a lane that the caller has switched on. A node with an encounter shows its foe and
// power, others the picture of their type; a trap of risk 3 is tagged 诅咒 · 风险 3. While `resolving`
// is set the lane stays disabled, even if the node is available.
void ShowLane(const ExpeditionLaneView& lane, const SecretRealmNode& node, bool resolving) {
    const auto* known = FindBy(kLaneLooks, &LaneLook::type, node.type);
    const auto& look = known ? *known : kCacheLook;
    lane.button->SetTints({.disabled = {0.78f, 0.78f, 0.78f, 1}});
    lane.button->SetInteractable(node.available && !resolving);
    node.encounter ? ShowFoe(lane, *node.encounter) : ShowIcon(lane, look.picture);
    lane.title->SetText(node.title);
    lane.tag->SetColor(look.color);
    lane.tagText->SetText(fmt::format("{} · 风险 {}", look.name, node.risk));
    lane.description->SetText(node.description);
    lane.power->SetText(node.encounter ? RealmWidgets::PowerLine(
                                             AutoBattleEngine::EnemyFormationPower(*node.encounter, Game::Configs()))
                                       : "");
}

void ShowParty(const SecretRealmView& view) {
    const auto ids = Rules::CurrentFormationIds(Game::State());
    view.members.ShowSeats(Count(ids));
    // The shorter list sets the end, so ids beyond the last seat are left out; there is one health
    // bar per seat.
    for (int i = 0; i < std::min(Count(ids), Count(view.health)); ++i) {
        // An id without a companion row is drawn as the player.
        const auto* fellow = Game::Configs().Fellow(ids[i]);
        const auto vital = Rules::CarriedVital(Run(), ids[i]);
        const bool alive = Rules::IsAlive(vital);
        const auto& picture = view.members.seats[i].picture;
        picture.Show(fellow ? CompanionCardView::LoadPortrait(*fellow) : CompanionCardView::LoadPlayerPortrait(),
                     fellow ? CompanionCardView::QualityColor(fellow->quality) : kit::kBrightGold);
        picture.portrait->SetColor(alive ? kWhite : kFallenShade);
        // 35 itself counts as low: 36% is jade, 35% vermilion.
        view.health[i].fill->SetColor(vital.hpPercent > 35 ? kit::kBrightJade : kit::kVermilion);
        view.health[i].Show(vital.hpPercent, 100, alive ? fmt::format("{}%", vital.hpPercent) : "重伤");
    }
}

// Writes the run's temporary loot in the form the reward row takes, amounts of zero included: 120
// stones and nothing else gives stone:120|cultivation:0 and so on.
std::string LootExpression(const SecretRealmRunState& run) {
    return fmt::format("stone:{}|cultivation:{}|herb:{}|ore:{}|sand:{}|token:{}|essence:{}|clue:{}",
                       run.temporaryStones, run.temporaryCultivation, run.temporaryHerbs, run.temporaryOre,
                       run.temporarySand, run.temporaryTokens, run.temporaryEssence, run.temporaryStoryClues);
}

void Track(std::string_view action, const SecretRealmRunState& run, bool success, std::string_view nodeType = {}) {
    TapDBAnalytics::TrackSecretRealm(action, run.regionIndex, run.depth, run.threat, success, nodeType);
}

}  // namespace

SecretRealmModule& SecretRealmModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("秘境探索");
    auto& screen = root.Add<SecretRealmModule>(BuildSecretRealm(root));
    root.Add<HoldsGuideBack>();
    return screen;
}

void SecretRealmModule::OpenForRegion(int regionIndex) {
    // Keeps the upper bound at 0 when the table is empty, as -1 would put it below the lower one.
    const int lastRegion = std::max(0, Count(Game::Configs().Regions) - 1);
    // A run under way overrides the request, so it comes up again whichever region is asked for.
    const int region = Run().active ? Run().regionIndex : Clamp(regionIndex, 0, lastRegion);
    // exchange stores the new region and returns the old. Going from 2 to 3 clears the last
    // result, while reopening 2 leaves it to be read.
    if (std::exchange(requestedRegion, region) != region) view.result.Show("");
    kit::Open(*this);
    Refresh();
}

void SecretRealmModule::Bind() {
    view.enterButton->OnClick([this] { EnterRealm(1); });
    view.fivefoldButton->OnClick([this] { EnterRealm(Rules::kFivefold); });
    view.extractButton->OnClick([this] { Extract(); });
    view.closeButton->OnClick([this] { Close(); });
    for (int i = 0; i < Count(view.lanes); ++i) view.lanes[i].button->OnClick([this, i] { ChooseRoute(i); });
}

void SecretRealmModule::Refresh() {
    const auto& configs = Game::Configs();
    const bool active = Run().active;
    const int region = active ? Run().regionIndex : requestedRegion;
    // A run whose domain has left the tables must still be shown, or it could never be ended.
    const auto* row = configs.SecretRealm(region);
    const SecretRealmConfig realm = row ? *row : SecretRealmConfig{.name = "暂无秘境", .regionIndex = region};

    view.titleText->SetText(fmt::format("{} · {}", realm.name, configs.Region(region).name));
    view.lossText->SetText(
        fmt::format("战败风险：损失本轮临时战利品 {}%。", Rules::LossRate(Game::State().realmIndex)));
    view.loot.Show(LootExpression(Run()));
    // Reads the slots that loot.Show has just set, so the two lines have to stay in this order.
    view.emptyBag->SetActive(!AnyOf(view.loot.row->Children(), &Node::IsActive));
    view.preview->SetActive(!active);
    view.party->SetActive(active);
    view.exitGate->SetActive(active && Rules::IsCompleted(Run()));
    PlaceActions(view, active);
    // Hidden during a run, when PlaceActions puts the enter button in its place.
    view.fivefoldButton->SetActive(!active);
    // A run is left by extracting or by defeat, not by this button.
    view.closeButton->SetActive(!active);
    view.extractButton->SetActive(active);
    active ? ShowRun() : ShowEntrance(realm);
}

void SecretRealmModule::ShowEntrance(const SecretRealmConfig& realm) {
    const auto& state = Game::State();
    view.statusText->SetText(fmt::format("解锁进度：主线首次通关 {}/{}    入境消耗：真元 {}", state.mainStageClears,
                                         realm.unlockWins, realm.entryCost));
    view.domainPicture->SetPicture(kit::Picture(RealmWidgets::DomainPicture(realm.regionIndex)));
    view.boss.Show(RealmWidgets::EnemyPortrait(realm.id + "_boss", "首领"), kit::kVermilion);
    view.descriptionText->SetText(realm.description);
    view.buildText->SetText(fmt::format("隐藏撤离：{}\n首领机制：{}", realm.hiddenCondition, realm.bossMechanic));
    view.lootText->SetText("尚未获得战利品。入境后的收获会暂存在这里。");
    for (int i = 0; i < Count(view.lanes); ++i) ShowPrimer(view.lanes[i], AtClamped(kPrimers, i));
    view.enterButton->SetLabel(fmt::format("进入秘境 · 消耗{}真元", Rules::EntryCost(&realm, 1)));
    view.enterButton->SetInteractable(Rules::CanBegin(state, &realm, 1).ok);
    view.fivefoldButton->SetLabel(fmt::format("5倍探索\n消耗{}真元", Rules::EntryCost(&realm, Rules::kFivefold)));
    view.fivefoldButton->SetInteractable(Rules::CanBegin(state, &realm, Rules::kFivefold).ok);
}

void SecretRealmModule::ShowRun() {
    const auto& state = Game::State();
    const auto& configs = Game::Configs();
    const auto& run = Run();
    view.statusText->SetText(fmt::format("探索进度：{}/{}层    威胁：{}    真元：{}/{}    奖励：{}倍", run.depth,
                                         run.maxDepth, run.threat, state.stamina, state.maxStamina,
                                         run.rewardMultiplier));
    view.depth.Show(run.depth, run.maxDepth, fmt::format("{} / {} 层", run.depth, run.maxDepth));
    ShowParty(view);
    view.buildText->SetText(Rules::BuildSummary(state, configs));
    view.lootText->SetText("本轮所得：" + Rules::LootSummary(run, configs));
    const auto nodes = Rules::Choices(state, configs);
    for (int i = 0; i < Count(view.lanes); ++i) {
        view.lanes[i].button->SetActive(InRange(nodes, i));
        if (InRange(nodes, i)) ShowLane(view.lanes[i], nodes[i], Resolving());
    }
    view.enterButton->SetLabel("探索进行中");
    view.enterButton->SetInteractable(false);
    view.extractButton->SetLabel(Rules::IsCompleted(run) ? "完成通关撤离" : "携宝撤离");
    view.extractButton->SetInteractable(!Resolving() && Rules::CanExtract(state, configs));
}

// A refusal is reported like a success: the message goes to the notice and a toast either way, and
// the attempt is tracked with whether a run is active afterwards. Only a success counts for the
// guide.
void SecretRealmModule::EnterRealm(int multiplier) {
    const Outcome entered = Game::Apply([&](GameState& state) {
        return Rules::Begin(state, Game::Configs().SecretRealm(requestedRegion), multiplier);
    });
    if (entered) GuideActionService::Report("secret_entered");
    TapDBAnalytics::TrackSecretRealm("enter", requestedRegion, Run().depth, Run().threat, Run().active);
    view.result.Show(entered.message);
    Toast(entered.message);
}

// Choices are worked out again on the click, so the lane is checked against the present state. A
// peaceful lane is settled at once, a fight only when its callback arrives.
void SecretRealmModule::ChooseRoute(int lane) {
    const auto nodes = Rules::Choices(Game::State(), Game::Configs());
    if (Resolving() || !InRange(nodes, lane)) return;
    const auto& chosen = nodes[lane];
    if (!chosen.available) return Toast(chosen.unavailableReason);
    if (!chosen.encounter) return TakePeacefulLane(chosen);
    if (!MissingWidget::PresentOrToast(BattleModule::Find(), "独立战斗窗口尚未绑定")) return;
    // `chosen` refers into the local `nodes`, but the capture copies the node, so the callback
    // still has it after this function has returned.
    if (!Fight(*chosen.encounter, [this, chosen](const auto& result) { OnBattleComplete(chosen, result); })) {
        return Toast("秘境战斗启动失败，本节点未结算");
    }
    // Comes after Fight has accepted the battle, so a failed start records no entry.
    Game::Change([](GameState& state) { Rules::RecordBattleEntry(state, Game::Configs()); }, false);
}

void SecretRealmModule::TakePeacefulLane(const SecretRealmNode& lane) {
    // A copy: a defeat ends the run that it reports.
    const SecretRealmRunState before = Run();  // NOLINT(performance-unnecessary-copy-initialization)
    // Resolving may end the run, which is why Run() is asked again below: still active means the
    // party survived the lane.
    Game::Change([&](GameState& state) { view.result.Show(Rules::ResolvePeaceful(state, Game::Configs(), lane)); });
    if (Run().active) return Track("node", Run(), true, lane.type);
    Track("defeat", before, false, lane.type);
    Toast("全员重伤，本轮秘境战败");
    Close();
}

// `lane` is the node as it was when chosen, so the result is settled against what the player
// picked.
void SecretRealmModule::OnBattleComplete(const SecretRealmNode& lane, const AutoBattleResult& result) {
    Game::Change(
        [&](GameState& state) { view.result.Show(Rules::SettleBattle(state, Game::Configs(), lane, result)); });
    Track(result.win ? "battle_win" : "defeat", Run(), result.win, IsBlank(lane.type) ? "battle" : lane.type);
    Toast(result.win ? "秘境战斗胜利" : "秘境战败，已按境界结算损失");
    // A win leaves the screen open for the next choice as long as the run goes on.
    if (!Run().active) Close();
}

void SecretRealmModule::Extract() {
    if (Resolving() || !Rules::CanExtract(Game::State(), Game::Configs())) return;
    // Read before the payout: Rules::Extract is given it, and the toasts below need it once the
    // run has changed.
    const bool completed = Rules::IsCompleted(Run());
    // Tracked ahead of the settlement, so the depth and threat are those the run reached.
    Track(completed ? "complete_extract" : "safe_extract", Run(), true);
    std::string paid;
    Game::Change([&](GameState& state) { paid = Rules::Extract(state, Game::Configs(), completed); });
    // Remains for the next visit to the same region, since OpenForRegion clears it only on a
    // change.
    view.result.Show(paid);
    Toast(completed ? "秘境通关撤离成功" : "已安全撤离");
    // The screen closes, so the first-clear reward would otherwise go unseen.
    if (completed) Toast(paid, kLongToast);
    Close();
}
