#pragma once

#include "sect/screens/sect_screen.h"
#include "sect/screens/world/sect_world_map_graphic.h"

/// The scrolling map: its two layers and a marker on every discovered node.
class SectMapView final : public GameScreen {
public:
    static SectMapView& Build(Node& viewport, SectWorldMapGraphic::ClickHandler nodeTapped);
    static std::string NodePicture(const SectNodeConfig& row);
    /// What the map's layers draw of each row of the node table, in its order.
    static std::vector<NodeVisual> Visuals(const SectState& sect, const SectConfigs& configs);

    void Refresh() override;
    /// Scrolls to the active formation.
    void CenterWorldMapOnSect();
    /// The next time the map appears, it is centred again instead of kept where the player dragged it.
    void ForgetCentring() { worldMapCentered = false; }

private:
    struct Marker {
        Ref<Node> node, threat;
        Ref<Text> status;
        std::vector<Ref<Image>> faces;
    };

    void Bind() override;
    void OnShow() override {
        if (!worldMapCentered) CenterWorldMapOnSect();
    }
    Marker BuildMarker(const SectNodeConfig& row);
    static void RefreshMarker(const Marker& marker, const SectWorldNodeState& node);
    void RefreshLayers();

    Ref<ScrollView> scroll;
    Ref<SectWorldMapGraphic> territoryGraphic, fogGraphic;
    std::vector<Marker> markers;  ///< One for each row of the node table.
    SectWorldMapGraphic::ClickHandler nodeTapped;
    bool worldMapCentered = false;
};
