#pragma once

#include "modes/adventure/screens/tower_layout.h"
#include "ui/shell/game_screen.h"

class BattleModule;
struct TowerFloorConfig;

/// The tower's window: five floors to a page, the chosen floor's battle, and the daily reward.
class TowerModule final : public GameScreen {
public:
    static TowerModule& Build(Node& canvas);
    explicit TowerModule(TowerView view) : view(std::move(view)) {}

    /// Opens on the lowest floor that is not cleared yet.
    void Open();
    /// Does nothing during a battle.
    void Close();
    void Refresh() override;

private:
    void Bind() override;

    bool InBattle() const;
    int Page() const { return (selectedFloor - 1) / kTowerFloorsPerPage; }
    int FloorAt(int slot) const { return Page() * kTowerFloorsPerPage + slot + 1; }
    void SelectFloor(int floor);

    void RefreshFloors();
    void RefreshDetail(const TowerFloorConfig& floor);
    void RefreshDailyReward();

    void Challenge();
    void OnBattleComplete(bool win, int floorNumber);

    TowerView view;
    Ref<BattleModule> battle;
    int selectedFloor = 1;
    int lastDetailFloor = -1;
};
