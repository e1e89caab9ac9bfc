#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "equipment/screens/slot_growth_layout.h"
#include "ui/shell/game_screen.h"

struct ItemConfig;

/// Refines a weapon or armour slot; raises, breaks through, awakens and tempers an artifact slot.
class EquipmentSlotGrowthWindow final : public GameScreen {
public:
    static EquipmentSlotGrowthWindow& Build(Node& canvas);
    /// Null in a scene without one.
    static EquipmentSlotGrowthWindow* Find();
    /// `owner` is "player" or a fellow's id; `slotType` is "weapon", "armor" or "artifact". Returns the window, or
    /// null, having said so, in a scene without one.
    static EquipmentSlotGrowthWindow* Open(std::string_view owner, std::string_view slotType);

    explicit EquipmentSlotGrowthWindow(SlotGrowthView view) : view(view) {}

    void Hide();
    void Refresh() override;

    Event<> Closed;

private:
    void Bind() override;
    void Show(std::string_view owner, std::string_view slotType);
    void ShowRefining(const ItemConfig* item) const;
    void ShowArtifact(const ItemConfig* item) const;
    void ShowArtifactGrowth(const ItemConfig* item) const;
    void ShowTempering(const ItemConfig* item) const;
    void ShowBranches(const ItemConfig* item) const;
    void ShowCost(std::string_view title, CostList::Price price, std::string_view note = {}) const;
    void Grow(const std::function<Outcome(GameState&)>& rule);

    SlotGrowthView view;
    std::string ownerId = "player";
    std::string slot = "weapon";
};
