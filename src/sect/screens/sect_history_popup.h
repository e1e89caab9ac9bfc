#pragma once

#include "sect/screens/sect_screen.h"

/// The chronicle, one day to a page, and replays of the newest defence battles.
class SectHistoryPopup final : public GameScreen {
public:
    static SectHistoryPopup& Build(Node& sectRoot);

    void OpenHistoryPopup();
    void Refresh() override;

private:
    void ShowPage(int page);
    void RefreshDefenseReplayEntries();

    Ref<Text> historyDayLabel;
    /// Its way back is a newer day, and its way on an older one.
    kit::Pager historyPager;
    std::vector<Ref<Button>> replayButtons;
    Ref<Node> historyScroll;
    kit::LongText historyPopupText;
    int historyPage = 0;
};
