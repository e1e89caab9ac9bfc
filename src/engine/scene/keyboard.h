#pragma once

#include <string_view>

/// The keys that edit text.
enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter, Escape, SelectAll, Copy, Cut, Paste };

/// A component that gets the keyboard while it has the focus (`Input::SetFocus`).
class KeyHandler {
public:
    virtual void OnType(std::string_view text) = 0;
    /// What the input method shows before the player has chosen; empty when that is over.
    virtual void OnCompose(std::string_view text) = 0;
    virtual void OnKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;

protected:
    ~KeyHandler() = default;
};
