#pragma once

#include "sect/screens/sect_screen.h"
#include "sect/screens/world/sect_node_action.h"

/// The enemy at the selected node, the choice of tactic and supply, and the order to go.
class SectDeploymentPopup final : public GameScreen {
public:
    static SectDeploymentPopup& Build(Node& page);
    /// The supplies and action points that the action takes, beside those held.
    static std::string Costs(const SectNodeAction& action);

    void Open();
    /// Marches to, scouts or attacks the selected node.
    void ChallengeOrMove();
    std::string_view SupplyTier() const;
    void Refresh() override;

private:
    void Choose(int& choice, int index, std::string_view guideAction);
    void BeginBattle(const std::string& nodeId, bool factionBattle);
    void RefreshChoices(bool enabled);

    Ref<Text> reconInfoText, tacticInfoText, supplyInfoText, battleCostText;
    kit::LongText enemyFormation;
    std::vector<Ref<Button>> tacticButtons, supplyButtons;
    Ref<Button> nodeConfirmButton;
    int tactic = 0;
    int supply = 1;
};
