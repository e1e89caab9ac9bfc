#pragma once

#include "modes/trade_story/screens/story_layout.h"
#include "ui/shell/game_screen.h"

struct EncounterConfig;
struct StoryConfig;

/// The current chapter and its two choices; once the readable chapters are used up, the pages of past answers.
class StoryModule final : public GameScreen {
public:
    static StoryModule& Build(Node& panel);

    explicit StoryModule(StoryView view) : view(view) {}

    void Refresh() override;

private:
    void Bind() override;
    void ShowChapter(const StoryConfig& chapter);
    void ShowHistory();
    void ShowBody(const std::string& text);
    void Choose(bool first);
    void FightFor(const EncounterConfig& encounter, bool first);
    void TurnHistoryPage(int direction);

    StoryView view;
    int historyPage = 0;
};
