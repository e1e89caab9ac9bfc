/*
 * Builds the scrolling world map and keeps it in step with the sect's state. Build creates the
 * scroll view and the territory and fog layers, Bind sizes the content and makes one marker for
 * each row of the node table, and Refresh updates layers and markers. Markers are matched to rows
 * by position, so the table must keep its order and length after Bind. A tap on a marker and a tap
 * on the territory layer go to the same handler.
 */
#include "sect/screens/world/sect_map_view.h"

#include "base/lists.h"
#include "sect/rules/sect_formations.h"
#include "sect/screens/sect_member_card_view.h"
#include "sect/screens/world/sect_world_texts.h"
#include "sect/world/sect_realm_gate_service.h"
#include "sect/world/sect_world_conflict_service.h"
#include "sect/world/sect_world_terms.h"

using namespace SectScreen;

namespace {

constexpr int kMaxOccupants = 5;
constexpr Vec2 kFaceSize{84, 112};
constexpr float kFaceStep = 46;
constexpr float kFacesRise = 44;
constexpr float kShore = 90;
/// Lets the painted landscape show through the territories.
constexpr float kTerritoryAlpha = 0.72f;
constexpr Color kCutOff{1, 0.58f, 0.38f};
constexpr std::pair<std::string_view, std::string_view> kNodePictures[] = {
    {"山门", "home"},        {"城镇", "town"},          {"关隘", "pass"},  {"驿站", "post"},
    {"渡口", "ferry"},       {"云台", "cloud_terrace"}, {"灵田", "field"}, {"矿脉", "mine"},
    {"药圃", "herb_garden"}, {"药潭", "pool"},          {"遗址", "ruin"},  {"冰谷", "ice_valley"},
    {"火台", "fire_altar"}};

Vec2 PositionOf(const SectConfigs& configs, const SectNodeConfig& row) {
    return {configs.WorldMapX(row), configs.WorldMapY(row)};
}

// A node is marked when a conflict event is pending there, or when a faction has announced a plan
// against it. Announced building plans don't count.
bool Threatened(const SectWorldNodeState& node) {
    return SectWorldConflictService::HasPendingEvent(Sect(), node.id) ||
           AnyOf(Sect().factionIntents, [&](const SectFactionIntentState& intent) {
               return intent.Announced() && intent.targetNodeId == node.id && intent.type != SectIntentType::kBuild;
           });
}

/// The first member of each formation on the node.
std::vector<const Sprite*> Occupants(std::string_view nodeId) {
    // A formation without members, or whose first member can't be looked up, adds no face, so the
    // list may be shorter than the number of formations. It may also be longer than a marker can
    // show.
    std::vector<const Sprite*> faces;
    for (const SectFormationState* formation : SectWorldTexts::FormationsAt(Sect(), nodeId)) {
        const auto* seat = FindIf(formation->members, [](const auto& each) { return !each.Free(); });
        if (!seat) continue;
        if (auto member =
                SectService::Member(Game::State(), Game::Configs(), Configs(), seat->memberKind, seat->memberId))
            faces.push_back(SectMemberCardView::Portrait(*member));
    }
    return faces;
}

}  // namespace

SectMapView& SectMapView::Build(Node& viewport, SectWorldMapGraphic::ClickHandler nodeTapped) {
    SectMapView& self = viewport.Add<SectMapView>();
    Node& content = viewport.AddChild("MapContent");
    self.scroll = viewport.Add<ScrollView>(content, Scroll::Both);
    self.territoryGraphic = content.AddChild("TerritoryLayer")
                                .SetPivot(Anchor::BottomLeft)
                                .SetAlpha(kTerritoryAlpha)
                                .Add<SectWorldMapGraphic>();
    self.fogGraphic = content.AddChild("FogLayer").SetPivot(Anchor::BottomLeft).Add<SectWorldMapGraphic>();
    // The layer takes a copy first and the view then moves the original into its member. In the
    // opposite order the layer would receive a moved-from handler.
    self.territoryGraphic->SetClickHandler(nodeTapped);
    self.nodeTapped = std::move(nodeTapped);
    return self;
}

// Matches the type exactly, and any type missing from the table gets the camp picture.
std::string SectMapView::NodePicture(const SectNodeConfig& row) {
    for (const auto& [type, picture] : kNodePictures)
        if (type == row.type) return fmt::format("Nodes/{}", picture);
    return "Nodes/camp";
}

// Both layers get the same radius, because the fog has to cover the very cells that the territory
// layer draws.
void SectMapView::Bind() {
    const auto radius = static_cast<float>(Configs().Setting("sectWorldCellRadius", 320));
    territoryGraphic->Configure(false, radius);
    fogGraphic->Configure(true, radius);
    // Starting from the view's own size keeps the content at least as large as the window, however
    // few nodes there are.
    Vec2 size = GetNode().Size();
    for (const SectNodeConfig& row : Configs().Nodes) {
        // The content grows only to the right and upwards, since positions are measured from its
        // lower left corner. With the default radius of 320, a node at x = 2000 asks for a width
        // of 2000 + 320 + 90 = 2410.
        const Vec2 reach = PositionOf(Configs(), row) + Vec2{radius + kShore, radius + kShore};
        size = {std::max(size.x, reach.x), std::max(size.y, reach.y)};
        markers.push_back(BuildMarker(row));
    }
    scroll->Content().PlaceAt(Anchor::BottomLeft, {}, size);
}

SectMapView::Marker SectMapView::BuildMarker(const SectNodeConfig& row) {
    constexpr Vec2 kSize{270, 240};
    Node& node = scroll->Content().AddChild("Node_" + row.id);
    // Taking off half the size puts the middle of the marker, not its corner, on the node's
    // position.
    node.PlaceAt(Anchor::BottomLeft, PositionOf(Configs(), row) - kSize / 2, kSize);
    // The id is copied into the handler, so a later tap doesn't depend on the reference to `row`.
    node.Add<Button>([this, id = row.id] { nodeTapped(id); });
    kit::Icon(node.AddChild("Icon").PlaceAt(Anchor::Top, {}, {150, 150}), NodePicture(row));
    kit::SceneryLabel(node.AddChild("Label").DockBottom(46, {.bottom = 42}), row.name, 34);

    Marker marker;
    marker.node = node;
    marker.status = kit::SceneryLabel(node.AddChild("NodeStatus").DockBottom(40), "", 28);
    marker.threat = node.AddChild("Threat").PlaceAt(Anchor::TopRight, {0, -70}, {88, 44});
    kit::Tag(*marker.threat, "预告", kit::kCinnabar);
    Node& occupants = node.AddChild("Occupants");
    // All plates are built once, and RefreshMarker only shows or hides them and swaps their
    // pictures.
    for (int i = 0; i < kMaxOccupants; ++i) {
        Node& portrait = occupants.AddChild(fmt::format("Portrait{}", i));
        // Plates 84 wide at steps of 46 overlap by 38. Five of them span 4 * 46 + 84 = 268, just
        // within the marker's width of 270.
        portrait.PlaceAt(Anchor::TopLeft, {static_cast<float>(i) * kFaceStep, kFacesRise}, kFaceSize);
        // A gilt plate with a shadow under it, so the formation stands on the map rather than lying in it.
        kit::Ornament(portrait.AddChild("Shadow").Fill({-2, -8, 6, 2}), "Kit/rounded", kBlack.WithAlpha(0.45f));
        kit::Ornament(portrait.AddChild("Plate").Fill({}), "Kit/rounded", kit::kBrightGold);
        marker.faces.emplace_back(kit::Icon(portrait.AddChild("Face").Fill(Insets::All(5))));
        kit::Ornament(portrait.AddChild("Edge").Fill(Insets::All(5)), "Kit/slot_frame", kit::kNight.WithAlpha(0.6f));
    }
    return marker;
}

// Aims at the active formation's node, or at the home node if that one isn't in the table. With
// neither, it returns before setting the flag, so OnShow tries again the next time.
void SectMapView::CenterWorldMapOnSect() {
    const SectNodeConfig* row = Configs().Node(SectService::ActiveFormation(Sect()).nodeId);
    if (!row) row = Configs().Node("node_home");
    if (!row) return;
    const Vec2 window = GetNode().Size();
    // How far the content can travel on each axis, which is what the normalized position is a
    // fraction of.
    const Vec2 range = scroll->Content().Size() - window;
    // The lower left corner of the window that would put the node 47% across and halfway up.
    const Vec2 corner = PositionOf(Configs(), *row) - window * Vec2{0.47f, 0.5f};
    // With content 3000 wide, a window of 1000 and a node at x = 1500, the corner is 1030 and the
    // position 1030 / 2000 = 0.515. A node near the border gives a value outside 0 to 1 and is
    // clamped. An axis with no room to scroll takes the middle, which also avoids dividing by
    // zero.
    for (const Axis axis : {Axis::X, Axis::Y})
        scroll->SetNormalizedPosition(axis,
                                      range[axis] > 0 ? std::clamp(corner[axis] / range[axis], 0.0f, 1.0f) : 0.5f);
    worldMapCentered = true;
}

void SectMapView::Refresh() {
    RefreshLayers();
    for (int i = 0; i < Count(markers); ++i) {
        // The shared index relies on Bind having added the markers in table order. A row without a
        // state counts as undiscovered, and its marker is hidden.
        const SectWorldNodeState* node = Sect().Node(Configs().Nodes[i].id);
        const bool visible = node && node->discovered;
        markers[i].node->SetActive(visible);
        if (visible) RefreshMarker(markers[i], *node);
    }
}

void SectMapView::RefreshMarker(const Marker& marker, const SectWorldNodeState& node) {
    marker.status->SetText(SectWorldTexts::NodeStatus(Sect(), Configs(), node));
    // Only the player's own nodes turn orange when their supply is cut.
    marker.status->SetColor(node.PlayerOwned() && !node.supplyConnected ? kCutOff : kWhite);
    marker.threat->SetActive(Threatened(node));
    const auto faces = Occupants(node.id);
    for (int i = 0; i < kMaxOccupants; ++i) {
        // The image is one child of its portrait, so the parent is switched to take the shadow,
        // plate and edge along with it. Faces beyond the fifth are not shown.
        marker.faces[i]->GetNode().Parent()->SetActive(i < Count(faces));
        if (i < Count(faces)) marker.faces[i]->SetSprite(faces[i]);
    }
}

// Works only from its arguments and keeps the order of the table, on which the tilt and shade of
// each cell depend.
std::vector<NodeVisual> SectMapView::Visuals(const SectState& sect, const SectConfigs& configs) {
    const auto discovered = [&](std::string_view id) {
        const SectWorldNodeState* node = sect.Node(id);
        return node && node->discovered;
    };
    const auto besideSelected = SectRealmGateService::AdjacentIds(sect, configs, sect.selectedNodeId);
    std::vector<NodeVisual> visuals;
    for (const SectNodeConfig& row : configs.Nodes) {
        const SectWorldNodeState* node = sect.Node(row.id);
        const auto adjacent = SectRealmGateService::AdjacentIds(sect, configs, row.id);
        const bool known = node && node->discovered;
        // A node with no state, or with an empty owner in it, is drawn with the owner its row
        // starts with. A frontier node is itself unknown but has at least one discovered
        // neighbour. The adjacent ids decide where BuildCell leaves a strait, so leaving them out
        // would separate every cell from its neighbours.
        visuals.push_back({.id = row.id,
                           .ownerId = node && !node->ownerId.empty() ? node->ownerId : row.initialOwner,
                           .position = PositionOf(configs, row),
                           .regionIndex = row.regionIndex,
                           .discovered = known,
                           .frontier = !known && AnyOf(adjacent, discovered),
                           .selected = row.id == sect.selectedNodeId,
                           .adjacentToSelected = Has(besideSelected, row.id),
                           .adjacentIds = {adjacent.begin(), adjacent.end()}});
    }
    return visuals;
}

void SectMapView::RefreshLayers() {
    // One list serves both layers, so the fog can't show a different moment from the land beneath
    // it.
    const auto visuals = Visuals(Sect(), Configs());
    territoryGraphic->Refresh(visuals);
    fogGraphic->Refresh(visuals);
}
