#pragma once

#include "sect/screens/sect_screen.h"

/// The ways into diplomacy, the tournament and the contribution shop, with their popups.
class SectSocietyBar final : public GameScreen {
public:
    static SectSocietyBar& Build(Node& bar, Node& sectRoot);

    void Refresh() override;

private:
    void BuildDiplomacy(Node& card);
    void BuildTournament(Node& card);
    void BuildShop(Node& card);

    Ref<Text> diplomacySummary, tournamentSummary, contribution;
    Ref<Button> registerButton;
    std::vector<std::pair<const SectFactionConfig*, Ref<Text>>> factions;
    std::vector<std::pair<Ref<Text>, Ref<Button>>> goods;
};
