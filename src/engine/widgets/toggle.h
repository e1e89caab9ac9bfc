#pragma once

#include <functional>

#include "engine/widgets/control.h"
#include "engine/widgets/listeners.h"

/// A switch that a tap flips.
class Toggle final : public Control {
public:
    /// `onMark` is shown while it is on.
    explicit Toggle(Node* onMark = nullptr, bool initiallyOn = false);

    bool IsOn() const { return on; }
    /// Does not call the listeners: they hear only the player.
    void SetOn(bool value);
    ListenerId OnChange(std::function<void(bool)> listener) { return listeners.Add(std::move(listener)); }
    void ClearListeners() { listeners.Clear(); }

    void OnTap(Vec2) override;

private:
    std::unique_ptr<Component> Copy() const override;
    void Relink(const CloneMap& copies) override;

    Ref<Node> mark;
    Listeners<bool> listeners;
    bool on = false;
};
