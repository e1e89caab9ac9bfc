#pragma once

#include "sect/screens/sect_screen.h"

/// One row for each building, with its upgrade and its leading office.
class SectBuildingsPage final : public GameScreen {
public:
    /// The detail popup becomes a child of `sectRoot`.
    static SectBuildingsPage& Build(Node& page, Node& sectRoot);

    void Refresh() override;

private:
    struct Row {
        Ref<Text> text, cost;
        Ref<Button> upgrade, assign;
    };
    struct Seat {
        Ref<Image> portrait;
        Ref<Text> label;
        Ref<Button> remove;
    };

    void BuildRow(Node& row, const SectBuildingConfig& building);
    void BuildDetail(Node& root);
    void BuildSeat(Node& seat, int slot);
    void RefreshDetail();
    void RefreshSeat(int slot);

    std::vector<Row> rows;
    Ref<Node> detailPopup;
    Ref<Image> detailPicture;
    Row detail;
    std::vector<Seat> seats;
    const SectBuildingConfig* selected = nullptr;
};
