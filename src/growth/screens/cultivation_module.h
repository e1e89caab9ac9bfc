#pragma once

#include <cstdint>

#include "growth/screens/cultivation_layout.h"
#include "ui/shell/game_screen.h"

/// The panel 修炼: shows the cultivation as it gathers, and spends it on breakthroughs.
class CultivationModule final : public GameScreen {
public:
    static CultivationModule& Build(Node& panel);

    explicit CultivationModule(CultivationView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override;
    void OnUpdate() override;

    void Breakthrough();
    void StartTribulation();
    void OnTribulationComplete(bool win);
    void Climb(Outcome (*rule)(GameState&, const GameConfigs&));

    CultivationView view;
    int64_t cyclesShown = 0;
};
