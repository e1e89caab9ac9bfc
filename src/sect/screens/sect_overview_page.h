#pragma once

#include "sect/screens/sect_screen.h"

/// A founded sect at a glance, with the popups that rename it and pay its leader.
class SectOverviewPage final : public GameScreen {
public:
    /// The popups become children of `sectRoot`.
    static SectOverviewPage& Build(Node& overview, Node& sectRoot);

    void Refresh() override;

private:
    void BuildHistoryCard(Node& card);
    void BuildRename(Node& root);
    void BuildRewards(Node& root);
    void RefreshPersonalRewards();

    Ref<Text> overviewText, incomeText, milestoneText, reportText, historyText, rewardSummaryText;
    Ref<Node> renamePopup, rewardPopup;
    Ref<InputField> renameInput;
    Ref<Button> historyDetailButton, rewardEntry, foundationClaim, weeklyClaim, chapterClaim;
};
