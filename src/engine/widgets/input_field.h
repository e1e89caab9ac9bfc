#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/keyboard.h"
#include "engine/widgets/control.h"
#include "engine/widgets/listeners.h"

class Text;

/// Text that the player edits. Only the part around the caret is laid out, so the value may be very long.
class InputField final : public Control, public KeyHandler, public DragHandler, public WheelHandler {
public:
    /// `display` shows the value and `hint` is shown while it is empty; both are on nodes below this one.
    explicit InputField(Text& display, Text* hint = nullptr);

    const std::string& GetText() const { return value; }
    /// Cut to the limit. Does not call the listeners: they hear only the player.
    InputField& SetText(std::string_view text);
    InputField& SetMultiLine(bool on = true);
    /// It can still be scrolled and copied.
    InputField& SetReadOnly(bool on = true);
    bool ReadOnly() const { return readOnly; }
    /// In UTF-16 units; 0 is no limit.
    InputField& SetCharacterLimit(int units);
    Text& Display() const;
    Text* Placeholder() const;

    void BeginEditing();
    void EndEditing();
    bool Editing() const { return editing; }
    ListenerId OnChange(std::function<void(const std::string&)> listener) { return changed.Add(std::move(listener)); }
    /// The player typed or pasted something that the font cannot draw, which was left out.
    ListenerId OnRefuse(std::function<void()> listener) { return refused.Add(std::move(listener)); }
    /// Enter was pressed in a field of one line.
    ListenerId OnSubmit(std::function<void(const std::string&)> listener) { return submitted.Add(std::move(listener)); }

    void OnTap(Vec2 point) override;
    void OnType(std::string_view text) override;
    void OnCompose(std::string_view text) override;
    void OnKey(EditKey key) override;
    void OnFocusLost() override;
    bool DragsAlong(Axis axis) const override { return multiLine && axis == Axis::Y; }
    void OnDragStart(Vec2 point) override { dragPoint = point; }
    void OnDrag(Vec2 point) override;
    bool OnWheel(Vec2 point, Vec2 notches) override;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void Replace(size_t from, size_t to, std::string_view text);
    void MoveCaret(size_t offset);
    void ScrollLines(int lines);
    void KeepCaretInView();
    void ShowWindow();
    void ShowCaret();

    Ref<Text> label;
    Ref<Text> placeholder;
    Ref<Node> caretNode;
    Listeners<const std::string&> changed;
    Listeners<const std::string&> submitted;
    Listeners<> refused;
    std::string value;
    std::string composition;
    size_t caret = 0;
    size_t windowStart = 0;
    Vec2 dragPoint;
    float caretMovedAt = 0;
    /// The room that the shown part of a single line was measured for.
    float shownWidth = -1;
    int shownFontSize = 0;
    int limit = 0;
    bool multiLine = false;
    bool readOnly = false;
    bool editing = false;
    bool allSelected = false;
};
