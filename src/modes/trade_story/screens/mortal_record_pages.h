#pragma once

#include "modes/trade_story/screens/mortal_journey_layout.h"
#include "ui/shell/game_screen.h"

/// A list of what mortal lives have left behind, a page at a time.
class MortalListPage : public GameScreen {
public:
    explicit MortalListPage(MortalListView view) : view(std::move(view)) {}

protected:
    /// Writes the summary and hands `show` each card of the current page with its position among `count` rows.
    void ShowPage(std::string_view summary, int count, const std::function<void(const MortalRecordView&, int)>& show);

private:
    void Bind() final;

    MortalListView view;
    int page = 0;
};

/// Every ending, known or not.
class MortalCodexPage final : public MortalListPage {
public:
    using MortalListPage::MortalListPage;

    void Refresh() override;
};

class MortalAchievementsPage final : public MortalListPage {
public:
    using MortalListPage::MortalListPage;

    void Refresh() override;
};
