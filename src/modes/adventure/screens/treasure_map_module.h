#pragma once

#include "modes/adventure/screens/treasure_map_layout.h"
#include "ui/shell/game_screen.h"

class BattleResultWindow;
struct EncounterConfig;
struct TreasureMapConfig;

/// The treasure hunt's window: the choice of a map, and then the walk across it.
class TreasureMapModule final : public GameScreen {
public:
    static TreasureMapModule& Build(Node& canvas);
    explicit TreasureMapModule(TreasureMapView view) : view(std::move(view)) {}

    void Open();
    void Close() { SetActive(false); }
    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override;

    void EnsureSelectedTier();
    void RefreshOffer();
    void RefreshRun();
    void RefreshGrid(int side);
    /// Writes what just happened under the map, and toasts it too if it is `urgent`.
    void Tell(std::string_view message, bool urgent);

    void SelectTier(int direction);
    void Enter();
    void Probe(int index);
    void FightBeast(const EncounterConfig& beast, int index);
    void OnBattleComplete(bool win, int index);
    void Extract();

    TreasureMapView view;
    Ref<BattleResultWindow> settlementWindow;
    int selectedTier = -1;
};
