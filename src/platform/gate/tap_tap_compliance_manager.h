#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/main_thread_queue.h"
#include "platform/gate/gate_layout.h"
#include "platform/gate/store_sdk.h"

class ComplianceModule;

/// The start-up gate. It keeps its siblings hidden until the player has consented and logged in.
class TapTapComplianceManager final : public Behaviour {
public:
    /// Adds the consent dialog and the gate. Call it when everything else under `canvas` is built.
    static TapTapComplianceManager& Build(Node& canvas, StoreSdk& store);
    /// Null in a scene without one.
    static TapTapComplianceManager* Instance();

    TapTapComplianceManager(GateView view, ComplianceModule& consent, StoreSdk& store);

    bool IsAuthorized() const { return authorized; }
    /// The gate has let the player in at least once in this run, though it may stand again since.
    bool HasAdmitted() const { return admitted; }
    const std::string& SaveBindingId() const { return saveBindingId; }
    /// The binding of the account's own id, where the store has the account's codes made for another: codes made for
    /// it before are still read. Empty otherwise.
    const std::string& FormerSaveBindingId() const { return formerSaveBindingId; }

    /// For the results of a store that reports minor protection by code. The present store does not.
    void HandleComplianceCallback(int code, std::string_view extra);

    /// Raised after every login, once the game is shown again.
    Event<> Unlocked;

    /// Runs `action` at once when nothing is hidden, and otherwise right after the hidden objects are first restored.
    void AfterGameplayShown(std::function<void()> action);

private:
    struct RootState {
        Ref<Node> root;
        bool active;
    };

    void OnCreate() override;
    void OnStart() override;
    void AskForWhatIsMissing();
    void OnConsentChanged(bool granted);

    void LockGameplay();
    void UnlockGameplay();
    void ShowOnly(const Node* visible);
    void ShowBlocked(std::string_view status, std::string_view detail, bool canRetry);
    void ShowLoginPage();

    void Authenticate(bool interactiveLogin);
    StoreListeners Listeners();
    void ContinueHykbLogin();
    void HandleHykbLoginSuccess(const std::optional<StoreUser>& user);
    void HandleHykbFailure(int code, std::string_view message);
    void Admit();
    void ApplyAuthenticatedNickname();
    void RestartHykbAccount();

    GateView view;
    Ref<ComplianceModule> consent;
    StoreSdk& store;
    std::shared_ptr<MainThreadQueue> mainThreadActions = std::make_shared<MainThreadQueue>();
    std::vector<RootState> gameplayRoots;
    std::vector<std::function<void()>> afterGameplayShown;
    std::string currentOpenId;
    std::string currentTapTapNickname;
    std::string saveBindingId;
    std::string formerSaveBindingId;
    bool authorized = false;
    bool admitted = false;
    bool authenticating = false;
    bool switchingAccount = false;
    bool gameplayLocked = false;
    bool hykbInitCompleted = false;
    bool hykbInteractiveLogin = false;
};
