/*
 * Runs the start-up gate: it hides the rest of the canvas, asks for consent and a store login, and
 * puts everything back once a login is accepted. The store's results come in through Listeners(),
 * which posts them to a queue that a component on the canvas drains on its update. A good login
 * ends in Admit(), which unlocks the game, and a failure ends in ShowBlocked(), which locks it
 * again, even in the middle of play. While `authenticating` is set a second attempt is ignored, so
 * whatever ends an attempt must clear it.
 */
#include "platform/gate/tap_tap_compliance_manager.h"

#include "base/host.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "battle_screen/battle_module.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "engine/scene/scene.h"
#include "platform/analytics/tap_db_analytics.h"
#include "platform/gate/compliance_module.h"
#include "platform/gate/platform_compliance.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

using PlatformCompliance::ChannelDisplayName;

namespace {

// Set to 1 by Admit() and deleted by an account switch. It lets nobody in by itself: at start-up
// it only chooses between a quiet login and the login page.
constexpr std::string_view AuthorizationCompletedKey = "veyr_hykb_authorized_v1";
constexpr std::string_view HykbNicknameKey = "veyr_hykb_public_nickname";
constexpr std::string_view kStoreGameId = "52913";
constexpr float kTitleSeconds = 1.1f;

// Failures noticed here rather than reported by the store. HandleHykbFailure() takes them beside
// the store's codes and uses the number only in its log line.
enum OwnFailure { kSdkThrew = -1, kNoValidUser = -2, kSwitchThrew = -3 };

enum ComplianceCode {
    LoginSuccess = 500,
    Exited = 1000,
    SwitchAccount = 1001,
    PeriodRestrict = 1030,
    DurationLimit = 1050,
    AgeLimit = 1100,
    InvalidClientOrNetwork = 1200,
    RealNameStopped = 9002,
};

struct Block {
    int code;
    std::string_view status;
    std::string_view detail;
    bool canRetry;
};

// The page for each blocking code. LoginSuccess and SwitchAccount have no row because
// HandleComplianceCallback() deals with them first, and a code without a row gets a general page
// that shows its number.
constexpr Block kBlocks[] = {
    {Exited, "认证状态已退出", "请重新登录TapTap账号并完成防沉迷认证。", true},
    {PeriodRestrict, "当前时段无法进入游戏", "防沉迷系统已限制当前时段游戏。请根据TapTap提示退出或切换账号。", false},
    {DurationLimit, "今日可玩时长已用完", "防沉迷系统已限制继续游戏。请根据TapTap提示退出或切换账号。", false},
    {AgeLimit, "当前账号不符合游戏适龄要求", "该账号未达到开发者中心设置的适龄范围，无法进入游戏。", false},
    {InvalidClientOrNetwork, "认证网络或应用配置异常", "请检查网络、Client ID、Client Token、包名与签名配置。", true},
    {RealNameStopped, "实名认证尚未完成", "完成实名认证后才能进入游戏。", true},
};

ProcessWide<Ref<TapTapComplianceManager>> instance;

SettingsStore& Settings() { return Host::Get().Settings(); }

/// Hiding stops a toast or a battle for good, so put back at the unlock they would stand frozen on the screen.
void EndWhatCannotResume() {
    if (ToastUI* toast = ToastUI::Instance()) toast->SetActive(false);
    if (BattleModule* battle = BattleModule::Find()) battle->SetActive(false);
}

/// Runs the store's callbacks. It stands outside the gate, which is hidden while the player plays.
class StoreCallbackPump final : public Behaviour {
public:
    explicit StoreCallbackPump(std::shared_ptr<MainThreadQueue> queue) : queue(std::move(queue)) {}

private:
    void OnUpdate() override { queue->Drain(); }

    // Shared with the gate and with the listeners given to the store, so the queue lasts as long
    // as the last of them.
    std::shared_ptr<MainThreadQueue> queue;
};

}  // namespace

TapTapComplianceManager& TapTapComplianceManager::Build(Node& canvas, StoreSdk& store) {
    ComplianceModule& consent = ComplianceModule::Build(canvas);
    Node& root = canvas.AddChild("TapTap防沉迷");
    auto& gate = root.Add<TapTapComplianceManager>(BuildGate(root), consent, store);
    canvas.Add<StoreCallbackPump>(gate.mainThreadActions);
    *instance = gate;
    // Hides only the siblings that exist now. A node added to the canvas while the lock holds is
    // neither hidden nor recorded.
    gate.LockGameplay();
    return gate;
}

TapTapComplianceManager* TapTapComplianceManager::Instance() { return *instance; }

TapTapComplianceManager::TapTapComplianceManager(GateView view, ComplianceModule& consent, StoreSdk& store)
    : view(std::move(view)), consent(consent), store(store) {}

void TapTapComplianceManager::OnCreate() { ShowOnly(view.startupRoot); }

void TapTapComplianceManager::OnStart() {
    // Both buttons pass true because the player asked: if the store knows no user, its login
    // window opens instead of the login page showing again.
    for (Button* button : {view.loginButton, view.retryButton}) button->OnClick([this] { Authenticate(true); });
    for (Button* button : view.privacyButtons) button->OnClick([this] { consent->OpenPrivacyPolicy(); });
    // As closing the window does: the game saves once more, and asks first if that fails.
    for (Button* button : view.quitButtons) {
        button->OnClick([] {
            if (Scene::Current().RequestClose()) Host::Get().Quit();
        });
    }
    Listen(consent->ConsentChanged, [this](bool granted) { OnConsentChanged(granted); });
    After(kTitleSeconds, [this] { AskForWhatIsMissing(); });
}

void TapTapComplianceManager::AskForWhatIsMissing() {
    if (!ComplianceModule::ConsentGranted()) return consent->RequestRequiredConsent();
    // After an earlier admission the login is tried without a window. If the store no longer knows
    // a user, ContinueHykbLogin() falls back to the login page.
    Settings().GetInt(AuthorizationCompletedKey) == 1 ? Authenticate(false) : ShowLoginPage();
}

void TapTapComplianceManager::OnConsentChanged(bool granted) {
    // Consent leads to the login page and not straight on to the store, even when it was
    // Authenticate() that asked for it.
    if (granted) return ShowLoginPage();
    ShowBlocked("需要同意隐私政策才能继续",
                fmt::format("{}登录与实名认证是进入游戏前必须完成的合规步骤。", ChannelDisplayName()), false);
}

void TapTapComplianceManager::LockGameplay() {
    // A second pass would record every sibling as inactive, and the unlock would then bring
    // nothing back. That matters because ShowBlocked() and ShowLoginPage() both lock, often one
    // after the other.
    if (std::exchange(gameplayLocked, true)) return;
    EndWhatCannotResume();
    for (Node* root : GetNode().Parent()->Children()) {
        if (root == &GetNode() || root == &consent->GetNode()) continue;
        // The state is noted before hiding, so a sibling that was already hidden stays hidden
        // after the unlock.
        gameplayRoots.push_back({root, root->IsActive()});
        root->SetActive(false);
    }
}

void TapTapComplianceManager::UnlockGameplay() {
    gameplayLocked = false;
    // Both lists are emptied before they are walked, so an action that locks the game again or
    // queues more work fills fresh lists and does not disturb the loops. The flag is cleared
    // first, so AfterGameplayShown() called from an action runs its work at once.
    for (const auto& [root, active] : std::exchange(gameplayRoots, {})) {
        if (root) root->SetActive(active);
    }
    for (const auto& action : std::exchange(afterGameplayShown, {})) action();
}

void TapTapComplianceManager::AfterGameplayShown(std::function<void()> action) {
    gameplayLocked ? afterGameplayShown.push_back(std::move(action)) : action();
}

// Null matches no page, so it hides all three and the gate's own node with them.
void TapTapComplianceManager::ShowOnly(const Node* visible) {
    for (Node* page : {view.startupRoot, view.loginRoot, view.gateRoot}) page->SetActive(page == visible);
    SetActive(visible != nullptr);
    if (visible) BringToFront();
}

// Serves as the waiting page too: Authenticate() shows it while the store works. It therefore
// leaves `authenticating` alone, and a caller that ends an attempt clears the flag itself.
void TapTapComplianceManager::ShowBlocked(std::string_view status, std::string_view detail, bool canRetry) {
    authorized = false;
    LockGameplay();
    ShowOnly(view.gateRoot);
    view.statusText->SetText(status);
    view.detailText->SetText(detail);
    view.retryButton->SetActive(canRetry);
}

void TapTapComplianceManager::ShowLoginPage() {
    // Without this the login button would do nothing, since Authenticate() returns at once while
    // an attempt is open.
    authenticating = false;
    LockGameplay();
    ShowOnly(view.loginRoot);
}

void TapTapComplianceManager::Authenticate(bool interactiveLogin) {
    if (authenticating) return;
    // The store is not even initialised before consent is given.
    if (!ComplianceModule::ConsentGranted()) return consent->RequestRequiredConsent();
    const auto& app = Game::Configs().AppSettings;
    if (!app.hykbComplianceEnabled)
        return ShowBlocked("防沉迷服务未启用", "正式好游快爆包必须启用平台登录与防沉迷服务。", false);
    // The setting is only compared, after trimming. The id passed to Initialise() is the constant.
    if (TrimView(app.hykbGameId) != kStoreGameId)
        return ShowBlocked("好游快爆参数未配置", "当前构建必须使用正式游戏ID 52913。", false);

    // Set only after the checks above, so that a refused attempt does not block the next one.
    authenticating = true;
    hykbInteractiveLogin = interactiveLogin;
    ShowBlocked(interactiveLogin ? "正在登录好游快爆" : "正在恢复平台登录",
                "登录成功后将由好游快爆完成实名认证与防沉迷校验。", false);
    // Becomes true only when the store reports its start, so a failed start is tried again from
    // Initialise() and a finished one is not repeated.
    if (hykbInitCompleted) return ContinueHykbLogin();
    try {
        store.Initialise(kStoreGameId, Listeners());
    } catch (const std::exception& error) {
        HandleHykbFailure(kSdkThrew, fmt::format("SDK调用异常：{}", error.what()));
    }
}

StoreListeners TapTapComplianceManager::Listeners() {
    // The queue is only drained while this scene lives, so `this` is good whenever the posted work runs.
    const auto queue = mainThreadActions;
    // Each callback posts through its own copy of the queue pointer and copies its arguments into
    // the work, so the store's thread reads no member of the gate.
    return {.initialised =
                [this, queue] {
                    queue->Post([this] {
                        hykbInitCompleted = true;
                        ContinueHykbLogin();
                    });
                },
            .loggedIn = [this, queue](auto user) { queue->Post([this, user] { HandleHykbLoginSuccess(user); }); },
            .failed = [this, queue](
                          int code,
                          auto message) { queue->Post([this, code, message] { HandleHykbFailure(code, message); }); }};
}

void TapTapComplianceManager::ContinueHykbLogin() try {
    if (const auto user = store.CurrentUser()) {
        // Posted as a reported login would be, so both take the same path. It also runs outside
        // this function's try, so an exception while admitting the player is not taken for an SDK
        // failure.
        mainThreadActions->Post([this, user] { HandleHykbLoginSuccess(user); });
    } else {
        hykbInteractiveLogin ? store.OpenLogin() : ShowLoginPage();
    }
} catch (const std::exception& error) {
    HandleHykbFailure(kSdkThrew, fmt::format("SDK调用异常：{}", error.what()));
}

void TapTapComplianceManager::HandleHykbLoginSuccess(const std::optional<StoreUser>& user) {
    if (!user || IsBlank(user->id)) return HandleHykbFailure(kNoValidUser, "平台未返回有效用户信息");
    currentOpenId = user->id;
    currentTapTapNickname = PlatformCompliance::NormalizeTapTapNickname(user->nickname);
    saveBindingId =
        PlatformCompliance::BuildSaveBindingId(IsBlank(user->transferId) ? currentOpenId : user->transferId);
    // With id A and transferId B, codes are bound to B and A becomes the former binding. With a
    // blank transferId both bindings come from A, and the former one is left empty.
    const std::string own = PlatformCompliance::BuildSaveBindingId(currentOpenId);
    formerSaveBindingId = own == saveBindingId ? "" : own;
    // Reaches the disk with the Save() in Admit(), together with the completed mark.
    Settings().SetString(HykbNicknameKey, currentTapTapNickname);
    Admit();
    Log::Info("[好游快爆] 登录及平台防沉迷校验通过，用户标识已转换为本机摘要。");
}

void TapTapComplianceManager::HandleHykbFailure(int code, std::string_view message) {
    // Both flags are down by now, so the retry button on the page below can start a new attempt.
    authenticating = false;
    switchingAccount = false;
    Log::Warning(fmt::format("[好游快爆] 登录或防沉迷未通过，code={}，信息={}", code, message));
    ShowBlocked("好游快爆认证未完成", IsBlank(message) ? "请检查网络后重新登录。" : message, true);
}

void TapTapComplianceManager::Admit() {
    Settings().SetInt(AuthorizationCompletedKey, 1);
    Settings().Save();
    authenticating = switchingAccount = false;
    // Set before the unlock, because the restored objects and the waiting actions may ask whether
    // the player is authorized. Unlocked is raised last, when the name is applied and the gate is
    // hidden.
    authorized = admitted = true;
    UnlockGameplay();
    ApplyAuthenticatedNickname();
    ShowOnly(nullptr);
    Unlocked.Raise();
}

void TapTapComplianceManager::ApplyAuthenticatedNickname() {
    // The stored nickname stands in when this login has set none.
    const auto known = currentTapTapNickname.empty() ? Settings().GetString(HykbNicknameKey) : currentTapTapNickname;
    if (IsBlank(known))
        return Log::Warning(fmt::format("[{}登录] 没有可用的公开昵称，保留当前本机主角名。", ChannelDisplayName()));
    const auto nickname = PlatformCompliance::NormalizeTapTapNickname(known);
    if (nickname == Game::State().playerName) return;
    Game::Change([&](GameState& state) { state.playerName = nickname; });
    Log::Info(fmt::format("[{}登录] 已将账号公开昵称同步为本机主角昵称", ChannelDisplayName()));
}

void TapTapComplianceManager::HandleComplianceCallback(int code, std::string_view extra) {
    Log::Info(fmt::format("[TapTap防沉迷] 回调 code={}{}", code,
                          Host::Get().developmentBuild ? fmt::format("，信息={}", extra) : ""));
    if (code == SwitchAccount) return RestartHykbAccount();
    if (code == LoginSuccess) {
        // Read before Admit() writes the key, or every player would count as returning.
        const bool returning = Settings().GetInt(AuthorizationCompletedKey) == 1;
        Admit();
        return TapDBAnalytics::Authorize(currentOpenId, returning);
    }
    authenticating = authorized = false;
    TapDBAnalytics::ResetAuthorization();
    // An exit reported during a switch is a step of that switch, so the exit page is not shown for
    // it.
    if (code == Exited && switchingAccount) return;
    if (const Block* block = FindBy(kBlocks, &Block::code, code)) {
        // Only this code lets the store's own message replace the detail in the table, and only
        // when the message is not blank.
        return ShowBlocked(block->status, code == InvalidClientOrNetwork && !IsBlank(extra) ? extra : block->detail,
                           block->canRetry);
    }
    ShowBlocked("防沉迷认证未完成", fmt::format("返回码：{}{}{}", code, IsBlank(extra) ? "" : "\n", TrimView(extra)),
                true);
}

void TapTapComplianceManager::RestartHykbAccount() {
    // Stays set until Admit() or HandleHykbFailure() clears it, so repeated requests start one
    // switch.
    if (std::exchange(switchingAccount, true)) return;
    authenticating = authorized = false;
    currentOpenId = currentTapTapNickname = saveBindingId = formerSaveBindingId = "";
    Settings().DeleteKey(AuthorizationCompletedKey);
    Settings().DeleteKey(HykbNicknameKey);
    // Saved before the store is called, so a run that ends during the switch starts next time at
    // the login page and not with a quiet login.
    Settings().Save();
    try {
        store.SwitchAccount();
    } catch (const std::exception& error) {
        HandleHykbFailure(kSwitchThrew, error.what());
    }
}
