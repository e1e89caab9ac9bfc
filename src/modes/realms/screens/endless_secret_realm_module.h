#pragma once

#include "battle_screen/mode_screen.h"
#include "modes/realms/screens/endless_secret_realm_layout.h"

struct EndlessSecretRealmRoute;

/// The endless realm's screen: the floor reached, what it pays, and its three routes.
class EndlessSecretRealmModule final : public ModeScreen {
public:
    static EndlessSecretRealmModule& Build(Node& canvas);

    explicit EndlessSecretRealmModule(EndlessSecretRealmView view) : view(std::move(view)) {}

    /// Asks first, if that locks the domain for the day.
    void OpenForDomain(int domain);
    /// Opens the locked domain. A battle that was paid for and never settled counts as lost.
    void Open();
    void Refresh() override;

    /// The route's title, its risk and the mechanics of its battle, one to a line.
    static std::string RouteCardDescription(const EndlessSecretRealmRoute& route);

private:
    void Bind() override;
    void ShowRoute(const EndlessRouteView& card, const EndlessSecretRealmRoute& route);
    void Challenge(int route);
    void OnBattleInterrupted() override;
    void Report(const std::function<std::string(GameState&)>& settlement);

    EndlessSecretRealmView view;
};
