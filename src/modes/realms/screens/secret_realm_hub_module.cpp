/*
 * Shows four game modes through one set of widgets and passes a chosen domain on to the screen of
 * its mode. Refresh brings the daily state up to date, then the current tab's method reads the
 * game state and describes a Detail and a Card per domain, which Show and ShowCards put on screen.
 * Clicks on a card and on the action button meet in SelectCard. Build has to create the four
 * screens along with the hub, because Mode expects to find them in the scene.
 */
#include "modes/realms/screens/secret_realm_hub_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/endless_secret_realm_service.h"
#include "modes/realms/rules/realm_domains.h"
#include "modes/realms/rules/secret_rogue_service.h"
#include "modes/realms/rules/weekly_guard_service.h"
#include "modes/realms/screens/daily_realms.h"
#include "modes/realms/screens/endless_secret_realm_module.h"
#include "modes/realms/screens/secret_realm_module.h"
#include "modes/realms/screens/secret_rogue_module.h"
#include "modes/realms/screens/weekly_guard_module.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr const char* kUnconfigured = "未配置";

// What a tab says in the detail panel. A text left out stays empty and its line is hidden: the
// expedition tab gives no description, status or build.
struct Detail {
    std::string_view emblem;
    std::string title;
    std::string description;
    std::string status;
    std::string build;
    std::string action;
    // The weekly guard leaves this alone, so its button can be pressed at all times.
    bool canAct = true;
};

// What a tab says of one domain. `unlocked` starts false, so a tab has to grant it; a suffix
// brings its own line break, which puts it on a third line of the label.
struct Card {
    std::string name;
    std::string_view suffix;
    bool shown = true;
    bool unlocked = false;
    bool barred = false;  ///< Another domain is locked for the day or the week.
    bool selected = false;
};

void Show(const SecretRealmHubView& view, const Detail& detail) {
    const auto show = [](Text& text, const std::string& value) { text.SetText(value).SetActive(!value.empty()); };
    view.emblem->SetPicture(kit::Picture(detail.emblem));
    show(*view.detailTitleText, detail.title);
    show(*view.detailDescText, detail.description);
    show(*view.detailStatusText, detail.status);
    show(*view.buildText, detail.build);
    view.actionButton->SetLabel(detail.action);
    view.actionButton->SetInteractable(detail.canAct);
}

// Asks `describe` once per card and applies the answer in full, because the tabs share the cards:
// one hidden by the endless tab has to come back on the expedition tab. `realm` is null for a
// domain without a row in the table.
void ShowCards(const SecretRealmHubView& view, const std::function<Card(int, const SecretRealmConfig*)>& describe) {
    for (int domain = 0; domain < Count(view.cards); ++domain) {
        const auto& widgets = view.cards[domain];
        const auto* realm = Game::Configs().SecretRealm(domain);
        const Card card = describe(domain, realm);
        widgets.button->GetNode().Parent()->SetActive(card.shown);
        widgets.button->SetInteractable(card.unlocked && !card.barred);
        widgets.label->SetText(fmt::format("第{}域\n{}{}", domain + 1, card.name, card.suffix));
        // A barred card gets no veil for that. It is only disabled, so the lock stays the sign of
        // a domain not yet opened.
        widgets.veil->SetActive(!card.unlocked);
        widgets.lockReason->SetText(realm ? fmt::format("主线 {} 关开放", realm->unlockWins) : "");
        kit::SetSelected(*widgets.button, card.selected);
    }
}

// The checks run from no choice to finished to under way. With selectedTier 2, stage 4 and a table
// row of 10 stages the text names 第3域 and 4/10; without a row the run's own count is the total. A
// pending choice takes precedence over the retry hint.
std::string RogueStatus(const SecretRogueRunState& run, const SecretRogueTierConfig* tier) {
    if (run.selectedTier < 0) return "今日未选域。进入后首次挑战才会锁定本域。";
    if (run.completed) return "今日十关已通关，次日重新生成。";
    const char* retry = run.failed ? "  ·  当前关可重试" : "";
    return fmt::format("今日已锁定第{}域  ·  进度 {}/{}{}", run.selectedTier + 1, run.stage,
                       tier ? tier->stageCount : run.stageCount, run.awaitingChoice ? "  ·  待选构筑" : retry);
}

const char* RogueAction(const SecretRogueRunState& run) {
    if (run.selectedTier < 0) return "进入所选域";
    if (run.completed) return "查看今日记录";
    return run.awaitingChoice ? "继续选择构筑" : "进入太初幻境";
}

/// The hub builds its four screens, so they are always there.
template <class Screen>
Screen& Mode() {
    return *Scene::Current().First<Screen>();
}

}  // namespace

SecretRealmHubModule& SecretRealmHubModule::Build(Node& canvas) {
    Node& root = canvas.AddChild("秘境总览");
    auto& hub = root.Add<SecretRealmHubModule>(BuildSecretRealmHub(root));
    SecretRealmModule::Build(canvas);
    SecretRogueModule::Build(canvas);
    EndlessSecretRealmModule::Build(canvas);
    WeeklyGuardModule::Build(canvas);
    return hub;
}

void SecretRealmHubModule::Open() { kit::Open(*this); }

void SecretRealmHubModule::Bind() {
    for (int i = 0; i < Count(view.tabButtons); ++i) {
        view.tabButtons[i]->OnClick([this, i] {
            selectedTab = static_cast<Tab>(i);
            Refresh();
        });
    }
    // The handler holds only the domain. What a click does depends on the tab selected at that
    // moment.
    for (int i = 0; i < Count(view.cards); ++i) view.cards[i].button->OnClick([this, i] { SelectCard(i); });
    view.actionButton->OnClick([this] { Act(); });
    view.closeButton->OnClick([this] { SetActive(false); });
}

void SecretRealmHubModule::Refresh() {
    // Comes before any run is read, so that what follows describes today's state.
    BringDailyRealmsToToday();
    view.progressText->SetText(fmt::format("已开放最高域：第{}域  ·  太初幻境、天衍无尽境每日重置",
                                           EndlessSecretRealmService::Bracket(Game::State(), Game::Configs()) + 1));
    kit::SelectOnly(view.tabButtons, static_cast<int>(selectedTab));
    switch (selectedTab) {
        case Tab::Expedition: return RefreshNormal();
        case Tab::Rogue: return RefreshRogue();
        case Tab::Endless: return RefreshEndless();
        case Tab::WeeklyGuard: return RefreshWeeklyGuard();
    }
}

void SecretRealmHubModule::RefreshNormal() {
    const auto& state = Game::State();
    const auto& configs = Game::Configs();
    // Act computes the same domain, so the button opens the card that is highlighted here.
    const int current = RealmDomains::Nearest(state.currentRegion);
    Show(view, {.emblem = "Icons/secret_realm",
                .title = "地域秘境",
                .action = "进入当前域秘境",
                .canAct = RealmDomains::IsOpen(state, configs, current)});
    ShowCards(view, [&](int domain, const SecretRealmConfig* realm) {
        // A missing row falls back to the region's name, and an empty name from either source to
        // 暂无秘境.
        const auto& name = realm ? realm->name : configs.Region(domain).name;
        return Card{.name = name.empty() ? "暂无秘境" : name,
                    .unlocked = RealmDomains::IsOpen(state, configs, domain),
                    .selected = domain == current};
    });
}

void SecretRealmHubModule::RefreshRogue() {
    const auto& state = Game::State();
    const auto& configs = Game::Configs();
    const auto& run = state.secretRogueRun;
    // Tier 0 is a valid choice, so a negative number stands for none.
    const bool locked = run.selectedTier >= 0;
    // Has to precede the lookup: the title, the highlighted card and Act then follow the tier the
    // run is tied to, whatever was picked before.
    if (locked) selectedRogueTier = run.selectedTier;
    const auto* tier = configs.SecretRogueTier(selectedRogueTier);
    Show(view,
         {.emblem = "Nodes/cloud_terrace",
          .title = "太初幻境·" + (tier ? tier->name : kUnconfigured),
          .status = RogueStatus(run, tier),
          .action = RogueAction(run),
          // A finished day has nothing left to enter; its card still opens the record.
          .canAct = run.active || (!locked && SecretRogueService::IsTierUnlocked(state, configs, selectedRogueTier))});
    ShowCards(view, [&](int domain, const SecretRealmConfig*) {
        const auto* row = configs.SecretRogueTier(domain);
        return Card{.name = row ? row->name : kUnconfigured,
                    .unlocked = SecretRogueService::IsTierUnlocked(state, configs, domain),
                    .barred = locked && domain != run.selectedTier,
                    .selected = domain == selectedRogueTier};
    });
}

void SecretRealmHubModule::RefreshEndless() {
    namespace Endless = EndlessSecretRealmService;
    const auto& state = Game::State();
    const auto& configs = Game::Configs();
    const auto& run = state.endlessSecretRealmRun;
    const bool locked = Endless::DomainLocked(run);
    // Today's domain replaces an earlier pick, so the button's text and the highlight name the
    // same one. With bracket 2 they point to 第3域 and the other cards are barred.
    if (locked) selectedEndlessDomain = run.bracket;
    Show(view,
         {.emblem = "Nodes/abyss",
          .title = "天衍无尽境",
          .description = "每日选择一域 · 三路问道 · 逐层消耗真元 · 三十层资源封顶",
          .status = Endless::Status(state, configs),
          .build = locked ? fmt::format("今日已锁定第{}域，次日可重新选择", run.bracket + 1) : "请选择今日要挑战的域",
          .action = fmt::format("{}第{}域", locked ? "继续" : "进入", selectedEndlessDomain + 1),
          .canAct = locked || Endless::IsDomainUnlocked(state, configs, selectedEndlessDomain)});
    ShowCards(view, [&](int domain, const SecretRealmConfig* realm) {
        const bool barred = locked && domain != run.bracket;
        return Card{.name = realm ? realm->name : kUnconfigured,
                    .suffix = barred ? "\n今日已锁定" : "",
                    .shown = realm != nullptr,
                    .unlocked = Endless::IsDomainUnlocked(state, configs, domain),
                    .barred = barred,
                    .selected = domain == selectedEndlessDomain};
    });
}

void SecretRealmHubModule::RefreshWeeklyGuard() {
    const auto& run = Game::State().weeklyGuardRun;
    const bool locked = run.lockedDomain >= 0;
    Show(view, {.emblem = "Nodes/pass",
                .title = "镇脉守关",
                .description = "每周确认一域 · 三十关挑战 · 首通获得道印",
                .status = locked ? fmt::format("本周已锁定第{}域，进度 {}/{}", run.lockedDomain + 1, run.highestStage,
                                               WeeklyGuardRunState::kStageCount)
                                 : "本周尚未锁定地域",
                .build = "地域决定敌阵与奖励档，关卡决定道印阶位与机制复杂度。",
                .action = "打开镇脉守关"});
    ShowCards(view, [&](int domain, const SecretRealmConfig* realm) {
        const bool barred = locked && domain != run.lockedDomain;
        // Only a card that is not barred gets this line, which under a lock is the locked domain's
        // own.
        const char* own = locked ? "\n本周挑战域" : "";
        return Card{.name = realm ? realm->name : kUnconfigured,
                    .suffix = barred ? "\n本周已锁定" : own,
                    .shown = realm != nullptr,
                    .unlocked = WeeklyGuardService::IsDomainUnlocked(Game::State(), Game::Configs(), domain),
                    .barred = barred,
                    .selected = domain == (locked ? run.lockedDomain : selectedEndlessDomain)};
    });
}

// Both ways into a mode end here. The rogue and endless tabs store the pick and refresh first, so
// that the hub is up to date when the other screen opens; the weekly guard stores nothing.
void SecretRealmHubModule::SelectCard(int domain) {
    switch (selectedTab) {
        case Tab::Expedition:
            // Asks again at the click, as the card's state dates from the last refresh.
            if (!RealmDomains::IsOpen(Game::State(), Game::Configs(), domain)) return Toast("该域秘境尚未解锁");
            return Mode<SecretRealmModule>().OpenForRegion(domain);
        case Tab::Rogue:
            selectedRogueTier = domain;
            Refresh();
            return Mode<SecretRogueModule>().OpenForTier(domain);
        case Tab::Endless:
            selectedEndlessDomain = domain;
            Refresh();
            return Mode<EndlessSecretRealmModule>().OpenForDomain(domain);
        case Tab::WeeklyGuard: return Mode<WeeklyGuardModule>().OpenForDomain(domain);
    }
}

void SecretRealmHubModule::Act() {
    // This tab keeps no pick of its own, so the domain is worked out anew from the current region.
    if (selectedTab == Tab::Expedition) return SelectCard(RealmDomains::Nearest(Game::State().currentRegion));
    SelectCard(selectedTab == Tab::Rogue ? selectedRogueTier : selectedEndlessDomain);
}
