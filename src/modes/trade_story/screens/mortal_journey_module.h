#pragma once

#include "engine/ui.h"
#include "ui/shell/game_screen.h"

/// The window of the mortal journey: the life, the codex of endings and the achievements.
class MortalJourneyModule final : public GameScreen {
public:
    static MortalJourneyModule& Build(Node& canvas);

    explicit MortalJourneyModule(Button& achievementTab) : achievementTab(achievementTab) {}

    void Open();
    void Close() { SetActive(false); }
    void Refresh() override;

private:
    Ref<Button> achievementTab;
};
