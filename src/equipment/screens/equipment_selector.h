#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "equipment/screens/selector_layout.h"
#include "ui/shell/game_screen.h"

/// The popup in which the player or a fellow puts on or takes off the piece of one slot.
class EquipmentSelector final : public GameScreen {
public:
    /// Adds a hidden "EquipmentSelector" that covers `window`, which should cover the screen.
    static EquipmentSelector& Build(Node& window);

    explicit EquipmentSelector(SelectorView view) : view(std::move(view)) {}

    /// `owner` is "player" or a fellow's id; `slotType` is "weapon", "armor" or "artifact".
    void Open(std::string_view owner, std::string_view slotType);
    void Close() { SetActive(false); }
    void Refresh() override;

    /// A piece was put on or taken off.
    Event<> Changed;

private:
    void Bind() override;
    void MovePage(int direction);
    void Equip(const std::string& instanceId);
    void Unequip();

    SelectorView view;
    std::string ownerId = "player";
    std::string slot = "weapon";
    int page = 0;
};
