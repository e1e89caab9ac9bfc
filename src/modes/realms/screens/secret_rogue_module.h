#pragma once

#include "battle_screen/mode_screen.h"
#include "modes/realms/screens/secret_rogue_layout.h"

/// The rogue trial's screen. The first challenge of the day locks the tier that it shows.
class SecretRogueModule final : public ModeScreen {
public:
    static SecretRogueModule& Build(Node& canvas);

    explicit SecretRogueModule(SecretRogueView view) : view(std::move(view)) {}

    /// Stays closed when another tier is locked today.
    void OpenForTier(int tier);
    void Refresh() override;

private:
    void Bind() override;
    void ShowNextStage();
    void ShowActions();
    void ShowChoices();
    void Challenge();
    void OnBattleInterrupted() override;

    SecretRogueView view;
    int previewTier = 0;
};
