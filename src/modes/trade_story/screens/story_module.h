#pragma once

#include "battle_screen/mode_screen.h"
#include "modes/trade_story/screens/story_layout.h"

struct EncounterConfig;
struct StoryConfig;

/// The current chapter and its two choices; once the readable chapters are used up, the pages of past answers. While
/// a story battle is under way, the choices wait for it.
class StoryModule final : public ModeScreen {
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
