#pragma once

#include <vector>

#include "engine/ui.h"
#include "ui/shell/game_screen.h"

/// The popup in which the player picks the look of their own character.
class AppearanceSelector final : public GameScreen {
public:
    static AppearanceSelector& Build(Node& window);

    /// One card for each appearance, in order.
    explicit AppearanceSelector(std::vector<Ref<Button>> cards) : cards(std::move(cards)) {}

    void Refresh() override;

private:
    void Bind() override;
    void Select(int index);

    std::vector<Ref<Button>> cards;
};
