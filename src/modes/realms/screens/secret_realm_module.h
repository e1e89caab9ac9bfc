#pragma once

#include "battle_screen/mode_screen.h"
#include "modes/realms/screens/secret_realm_layout.h"

struct SecretRealmConfig;
struct SecretRealmNode;

/// The expedition's screen. It cannot be closed during a run, and closes itself when the run ends.
class SecretRealmModule final : public ModeScreen {
public:
    static SecretRealmModule& Build(Node& canvas);

    explicit SecretRealmModule(SecretRealmView view) : view(std::move(view)) {}

    /// A run that is under way is shown in place of the region asked for.
    void OpenForRegion(int regionIndex);
    void Refresh() override;

private:
    void Bind() override;
    void ShowEntrance(const SecretRealmConfig& realm);
    void ShowRun();
    void EnterRealm(int multiplier);
    void ChooseRoute(int lane);
    void TakePeacefulLane(const SecretRealmNode& lane);
    void OnBattleComplete(const SecretRealmNode& lane, const AutoBattleResult& result);
    void Extract();

    SecretRealmView view;
    int requestedRegion = 0;
};
