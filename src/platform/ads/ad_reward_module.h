#pragma once

#include <string>

#include "engine/ui.h"
#include "ui/shell/game_screen.h"

/// The daily supply card: up to ten videos a day, each paying stones and stamina.
class AdRewardModule final : public GameScreen {
public:
    static AdRewardModule& Build(Node& card);

    AdRewardModule(Text& statusText, Button& rewardButton) : statusText(statusText), rewardButton(rewardButton) {}

    void Refresh() override;

private:
    void Bind() override;
    void Show();
    void Settle(std::string_view message);

    Ref<Text> statusText;
    Ref<Button> rewardButton;
    std::string granted;
    bool pending = false;
};
