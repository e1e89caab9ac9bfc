#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/control.h"
#include "engine/widgets/listeners.h"

class Text;

class Button final : public Control {
public:
    Button() = default;
    explicit Button(std::function<void()> action) { OnClick(std::move(action)); }

    /// Adds a listener. It may rebuild or destroy this very button.
    ListenerId OnClick(std::function<void()> action);
    /// For a button that may outlive the listener's `owner`: the listener goes when the owner does.
    ListenerId OnClick(const Tracked& owner, std::function<void()> action);
    /// Makes `action` the only listener: for rows that are bound afresh on every redraw.
    void SetOnClick(std::function<void()> action);
    void RemoveListener(ListenerId id);
    void ClearListeners();
    bool HasListeners() const { return !listeners.Empty(); }
    /// Calls the listeners as a tap would, if the button is live and interactable.
    void Click();

    /// The first text on the node or below it.
    Text* Label() const;
    /// Does nothing on a button without a label.
    void SetLabel(std::string_view value);

    void OnTap(Vec2) override { Click(); }

private:
    std::unique_ptr<Component> Copy() const override;

    Listeners<> listeners;
};
