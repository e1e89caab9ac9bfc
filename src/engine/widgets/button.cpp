/*
 * Runs a button's listeners when it is clicked, by tap or by code, provided it is live and
 * interactable, and passes label changes to the first text at or below its node.
 */
#include "engine/widgets/button.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

ListenerId Button::OnClick(std::function<void()> action) { return listeners.Add(std::move(action)); }

ListenerId Button::OnClick(const Tracked& owner, std::function<void()> action) {
    // The lifeline is checked at each call: a dead owner's action is skipped, though its entry
    // stays listed.
    return OnClick([lifeline = owner.GetLifeline(), action = std::move(action)] {
        if (lifeline.Alive()) action();
    });
}

void Button::SetOnClick(std::function<void()> action) {
    ClearListeners();
    OnClick(std::move(action));
}

void Button::RemoveListener(ListenerId id) { listeners.Remove(id); }

void Button::ClearListeners() { listeners.Clear(); }

void Button::Click() {
    if (IsLive() && Interactable()) listeners.Call(GetNode());
}

Text* Button::Label() const { return GetNode().FirstBelow<Text>(); }

void Button::SetLabel(std::string_view value) {
    if (Text* label = Label()) label->SetText(value);
}

std::unique_ptr<Component> Button::Copy() const { return std::make_unique<Button>(*this); }
