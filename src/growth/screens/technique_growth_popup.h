#pragma once

#include <string_view>
#include <vector>

#include "growth/screens/technique_growth_layout.h"
#include "ui/shell/game_screen.h"

struct SkillConfig;

/// Lists the learned techniques by role, and raises, breaks through and branches the one that is picked.
class TechniqueGrowthPopup final : public GameScreen {
public:
    static TechniqueGrowthPopup& Build(Node& window);

    explicit TechniqueGrowthPopup(TechniqueGrowthView view) : view(std::move(view)) {}

    /// Always on the first page of the whole list.
    void Open();
    void Refresh() override;

private:
    void Bind() override;
    void BindDetail();
    std::vector<const SkillConfig*> Filtered() const;
    void ShowList(int category, int listPage);
    void ShowDetail(const SkillConfig& skill, bool withRules);
    void RefreshList();
    void RefreshDetail() const;
    void Grow(const std::function<Outcome(GameState&, std::string_view skillId)>& rule);

    TechniqueGrowthView view;
    /// Null while the list is shown.
    const SkillConfig* shown = nullptr;
    int filter = 0;
    int page = 0;
    bool showRules = false;
};
