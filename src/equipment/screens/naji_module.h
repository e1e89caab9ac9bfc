#pragma once

#include <optional>
#include <string>
#include <vector>

#include "equipment/screens/naji_entries.h"
#include "equipment/screens/naji_layout.h"
#include "ui/shell/game_screen.h"

/// The storage ring: everything that the player owns. Dismantling takes a second tap within five seconds.
class NajiModule final : public GameScreen {
public:
    static NajiModule& Build(Node& panel);

    explicit NajiModule(NajiView view) : view(std::move(view)) {}

    void Refresh() override;

private:
    void Bind() override;
    void OnUpdate() override;

    void ShowCells(const std::vector<NajiEntry>& entries);
    void ShowSelection(const NajiEntry& entry) const;
    void ShowNoSelection() const;
    void ShowUse(std::string_view label, bool allowed) const;
    void ShowBatch() const;

    void Select(const std::string& id);
    void Use();
    void Recycle(const std::string& instanceId);
    void ToggleEquipmentLock();
    void BatchRecycle();

    NajiView view;
    /// The tab: 0 for everything, else a `NajiEntry::Kind`.
    int category = 0;
    int page = 0;
    std::string selectedId;
    int batchTypeIndex = 0;
    int batchQuality = 1;
    /// Set while a second tap would dismantle the selected piece, or the batch.
    std::optional<float> recycleConfirmDeadline;
    std::optional<float> batchConfirmDeadline;
};
