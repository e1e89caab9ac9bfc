/*
 * Declares a screen whose selection is a pair of indices, a category and a blueprint within that
 * category, so the second one has a meaning only together with the first and the pair has to be
 * changed together.
 */
#pragma once

#include <vector>

#include "equipment/screens/forge_room_layout.h"
#include "ui/shell/game_screen.h"

struct ItemConfig;

/// The cave's forge room.
class EquipmentModule final : public GameScreen {
public:
    static EquipmentModule& Build(Node& page);

    explicit EquipmentModule(ForgeRoomView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void ShowBlueprints(const std::vector<const ItemConfig*>& blueprints) const;
    void ShowDetail(const ItemConfig& item) const;
    void Choose(int categoryIndex, int blueprintIndex);
    void Forge();

    ForgeRoomView view;
    /// Indices into `kEquipmentSlots` and into that type's blueprints.
    int category = 0;
    int selected = 0;
};
