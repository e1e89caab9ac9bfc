#pragma once

#include "companions/screens/soul_star_refine_layout.h"
#include "ui/shell/game_screen.h"

/// Rolls an eight-star fellow a new pair of soul stars. It cannot be closed until one pair has been kept.
class SoulStarRefineWindow final : public GameScreen {
public:
    static SoulStarRefineWindow& Build(Node& canvas);

    explicit SoulStarRefineWindow(SoulStarRefineView view) : view(view) {}

    void Open(std::string_view id);
    void Refresh() override;

private:
    void Bind() override;
    void Refine();
    void Resolve(bool keepNew);

    SoulStarRefineView view;
    std::string fellowId;
    /// The first of the two presses has been made.
    bool costConfirmed = false;
};
