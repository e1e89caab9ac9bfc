/*
 * Declares the map screen, which holds its view by value and keeps between calls the region shown,
 * the selected stage, the challenge under way and whether a sweep result is open. The battle and
 * the sweep result window are held as references beside that state.
 */
#pragma once

#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/screens/adventure_layout.h"
#include "ui/shell/game_screen.h"

class BattleModule;
class BattleResultWindow;

/// The mainline map: one region with its stages, and the ways into the side modes.
class AdventureModule final : public GameScreen {
public:
    static AdventureModule& Build(Node& panel);
    explicit AdventureModule(AdventureView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;

    bool Busy() const;
    const EncounterConfig* SelectedStage() const;

    void RefreshRegion(const RegionStages& stages);
    void RefreshStageDetail(const EncounterConfig& stage);
    void RefreshButtons(const RegionStages& stages);

    void Move(int direction);
    void SelectStage(int index);
    void Challenge();
    void OnBattleComplete(bool win, const EncounterConfig& stage);
    void Sweep(int requested);
    void OpenEntry(AdventureEntry entry);

    AdventureView view;
    Ref<BattleModule> battle;
    Ref<BattleResultWindow> sweepResultWindow;
    // Starts at -1, which equals no index counted from zero.
    int shownRegion = -1;
    int selectedStage = 0;
    StageChallenge activeChallenge;
    bool sweepResultOpen = false;
};
