#pragma once

#include "sect/screens/sect_screen.h"

/// Edits five seats: those of the active formation, or of a node's garrison.
class SectExpeditionPopup final : public GameScreen {
public:
    static SectExpeditionPopup& Build(Node& sectRoot);
    /// Makes the formation the active one.
    static void SelectFormation(int index);

    void OpenExpedition();
    /// Does nothing unless the node is the player's.
    void OpenGarrisonFormation(const std::string& nodeId);
    /// Closes the member selector too, and goes back to the active formation.
    void CloseExpedition();
    void Refresh() override;

private:
    struct Seat {
        Ref<Button> button, remove;
        Ref<Image> portrait;
        Ref<Node> vacancy;
        Ref<Text> label;
    };

    void BuildSeat(Node& card, int index);
    bool EditsGarrison() const { return !garrisonFormationNodeId.empty(); }
    bool Editable() const;
    void OpenFormationMemberSelector(int index);
    void RemoveExpeditionMember(int index);
    void ToggleExpeditionFirstSlotRow();
    /// Says whether somebody sits there.
    bool RefreshSeat(const SectFormationState& formation, int index);
    void RefreshGarrisonTexts(SectSeats guards, int count);

    Ref<Text> title, summaryText;
    kit::LongText synergy;
    std::vector<Ref<Button>> formationTabs;
    std::vector<Seat> seats;
    Ref<Button> firstSlotRowButton;
    std::string garrisonFormationNodeId;  ///< Empty while the active formation is edited.
};
