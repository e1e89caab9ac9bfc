#pragma once

#include "modes/adventure/screens/cave_layout.h"
#include "ui/shell/game_screen.h"

/// The cave's overview: its four facilities, and what they have produced.
class CaveModule final : public GameScreen {
public:
    static CaveModule& Build(Node& page);
    explicit CaveModule(CaveView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void OnStart() override;
    void OnUpdate() override { RefreshProduction(); }
    void RefreshProduction();

    CaveView view;
};
