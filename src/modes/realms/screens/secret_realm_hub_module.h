#pragma once

#include <utility>

#include "modes/realms/screens/secret_realm_hub_layout.h"
#include "ui/shell/game_screen.h"

/// The way into the four domain modes: a tab for each, and a card for each domain.
class SecretRealmHubModule final : public GameScreen {
public:
    /// Builds the hub and the four screens that it opens.
    static SecretRealmHubModule& Build(Node& canvas);

    explicit SecretRealmHubModule(SecretRealmHubView view) : view(std::move(view)) {}

    void Open();
    void Refresh() override;

private:
    enum class Tab { Expedition, Rogue, Endless, WeeklyGuard };

    void Bind() override;
    void RefreshNormal();
    void RefreshRogue();
    void RefreshEndless();
    void RefreshWeeklyGuard();
    void SelectCard(int domain);
    void Act();

    SecretRealmHubView view;
    Tab selectedTab = Tab::Expedition;
    int selectedRogueTier = 0;
    /// The weekly guard's tab points at it too, until a domain is locked.
    int selectedEndlessDomain = 0;
};
