#pragma once

#include "companions/screens/fellow_codex_layout.h"
#include "ui/shell/game_screen.h"

/// Every fellow of the game, met or not.
class FellowCodexWindow final : public GameScreen {
public:
    static FellowCodexWindow& Build(Node& canvas);

    explicit FellowCodexWindow(FellowCodexView view) : view(std::move(view)) {}

    /// With an id, opens at that fellow's entry.
    void Open(std::string_view fellowId = {});
    void Refresh() override;

private:
    void Bind() override;
    void SelectCategory(int index);
    void ShowDetail(std::string_view fellowId);

    FellowCodexView view;
    int category = 0;
};
