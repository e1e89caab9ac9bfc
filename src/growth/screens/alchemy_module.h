#pragma once

#include <string_view>
#include <vector>

#include "growth/screens/alchemy_layout.h"
#include "ui/shell/game_screen.h"

struct PillConfig;

/// The cave's pill room: a column of recipes, and the furnace in which the chosen one is brewed.
class AlchemyModule final : public GameScreen {
public:
    static AlchemyModule& Build(Node& page);

    explicit AlchemyModule(AlchemyView view) : view(view) {}

    void Refresh() override;

private:
    void Bind() override;
    /// Null when there are no pills at all.
    const PillConfig* Current() const;
    void Select(int index);
    void ShowDetail(const PillConfig& pill) const;
    void Act(Outcome (*rule)(GameState&, const PillConfig&), std::string_view trackedAs);

    AlchemyView view;
    std::vector<RecipeRow> recipes;
    int selected = 0;
};
