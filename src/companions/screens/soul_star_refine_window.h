#pragma once

#include <functional>
#include <optional>
#include <string>

#include "companions/screens/soul_star_refine_layout.h"
#include "core/save/save_service.h"
#include "ui/shell/game_screen.h"

struct FellowState;

/// Rolls an eight-star fellow a new pair of soul stars. It cannot be closed until one pair has been kept. A roll, and
/// the choice after it, are shown only once they are on disk, or their save has failed and is told: one that quitting
/// or a crash could still undo would be drawn again and again. Until then the window says so and takes no tap.
class SoulStarRefineWindow final : public GameScreen {
public:
    static SoulStarRefineWindow& Build(Node& canvas);

    explicit SoulStarRefineWindow(SoulStarRefineView view) : view(view) {}

    void Open(std::string_view id);
    void Refresh() override;

private:
    /// A change of the roll's whose save has not ended yet.
    struct Settling {
        SaveNumber save = 0;
        /// The rule's answer, told once the change is shown.
        std::string message;
        /// The window closes then, as after a choice.
        bool close = false;
    };

    void Bind() override;
    void OnLateUpdate() override;
    void Refine();
    void Resolve(bool keepNew);
    /// Runs the rule and saves its change without waiting for the disk; a refusal is told at once.
    void Settle(const std::function<Outcome(GameState&, FellowState&)>& rule, bool close);
    /// Shows the change, if its save has ended.
    void ShowIfSettled();

    SoulStarRefineView view;
    std::string fellowId;
    /// The first of the two presses has been made.
    bool costConfirmed = false;
    std::optional<Settling> settling;
};
