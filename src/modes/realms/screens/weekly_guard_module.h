#pragma once

#include <string_view>

#include "battle_screen/mode_screen.h"
#include "modes/realms/screens/weekly_guard_layout.h"

/// The weekly guard's screen. It resolves each stage's battle itself and hands the result to the battle screen.
class WeeklyGuardModule final : public ModeScreen {
public:
    static WeeklyGuardModule& Build(Node& canvas);

    explicit WeeklyGuardModule(WeeklyGuardView view) : view(std::move(view)) {}

    /// Opens the week's domain, whichever is asked for. While none is locked, offers to lock this one.
    void OpenForDomain(int domain);
    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override;
    void SelectDomain(int domain);
    void ShowLadder();
    void ShowStage();
    void ShowBuildChoices();
    void Challenge();
    void StartBattle();
    void RollbackInterruptedChallenge(std::string_view reason);
    void ResetChallenge();

    WeeklyGuardView view;
    int centredStage = 0;
};
