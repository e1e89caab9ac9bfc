#pragma once

#include "sect/screens/sect_screen.h"

/// The selected disciple's three training plans, or the two paths on offer at a breakthrough.
class SectTrainingPopup final : public GameScreen {
public:
    static SectTrainingPopup& Build(Node& sectRoot);

    void Refresh() override;

private:
    void RefreshPlans(const SectDiscipleState& disciple, bool mayStart);

    Ref<Text> summary;
    Ref<Node> pathHint;
    std::vector<Ref<Button>> plans, paths;
};
