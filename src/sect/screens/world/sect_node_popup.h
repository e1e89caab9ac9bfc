#pragma once

#include "sect/screens/sect_screen.h"

/// The card of the selected node, with the one action that fits it.
class SectNodePopup final : public GameScreen {
public:
    static SectNodePopup& Build(Node& page);

    /// Selects the node and opens its card; one still in the fog closes it.
    void SelectNode(const std::string& nodeId);
    /// Closes the deployment too.
    void Close();
    void Refresh() override;

private:
    void PrepareChallengeOrMove();

    Ref<Image> picture;
    Ref<Text> title, nodeDetailText, supplyStatusText, nodeActionCostText;
    Ref<Button> nodeActionButton, garrisonEntryButton;
};
