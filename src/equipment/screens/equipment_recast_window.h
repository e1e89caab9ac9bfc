#pragma once

#include <string>

#include "equipment/screens/recast_layout.h"
#include "ui/shell/game_screen.h"

struct ItemConfig;

/// Rerolls the affixes of any piece that the player owns, keeping one of them if asked.
class EquipmentRecastWindow final : public GameScreen {
public:
    static EquipmentRecastWindow& Build(Node& canvas);

    explicit EquipmentRecastWindow(RecastView view) : view(std::move(view)) {}

    void Open();
    void Refresh() override;

private:
    void Bind() override;
    void ShowDetail(const ItemConfig& item, int rank) const;
    void ClearDetail() const;
    void SelectAt(int index);
    void Recast();
    bool Report(const Outcome& outcome) const;

    RecastView view;
    std::string selectedInstanceId;
    /// Always the page of the selection.
    int page = 0;
};
