#pragma once

#include <functional>

#include "engine/scene/pointer.h"
#include "engine/widgets/mesh_graphic.h"
#include "sect/screens/world/sect_map_geometry.h"

/// One layer of the world map: the territories, which answer taps, or the fog over them.
class SectWorldMapGraphic final : public MeshGraphic, public PressHandler {
public:
    using ClickHandler = std::function<void(const std::string& nodeId)>;
    static constexpr float kMinRadius = 180;

    void Configure(bool drawFog, float radius);
    /// Hears of taps on discovered cells.
    void SetClickHandler(ClickHandler handler) { clickHandler = std::move(handler); }
    void Refresh(const std::vector<NodeVisual>& visuals);

    void OnTap(Vec2 point) override;

private:
    void BuildMesh(Mesh& mesh) const override;

    bool fogLayer = false;
    float cellRadius = 320;
    std::vector<NodeVisual> nodes;
    ClickHandler clickHandler;
};
