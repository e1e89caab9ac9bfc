#pragma once

#include <functional>
#include <string_view>

#include "ui/shell/common_confirm_layout.h"

/// The question asked before something that is hard to undo.
class CommonConfirmWindow final : public Behaviour {
public:
    using Action = std::function<void()>;

    static CommonConfirmWindow& Build(Node& canvas);
    /// Null in a scene without one.
    static CommonConfirmWindow* Find();

    explicit CommonConfirmWindow(CommonConfirmView view) : view(view) {}

    /// Replaces any question that is still open. The chosen action runs after the window has closed, so it may ask
    /// again. With no `cancelText` only the confirm button is shown: a notice rather than a question.
    void Show(std::string_view title, std::string_view content, std::string_view confirmText,
              std::string_view cancelText, Action confirmed, Action cancelled = {});
    /// Tells something with one button, above the guide and a battle, which would otherwise cover it. `seen` runs
    /// when the player closes it, by its button or otherwise.
    void ShowNotice(std::string_view title, std::string_view content, std::string_view confirmText, Action seen = {});
    /// A question that must be answered before anything else, above the guide and a battle, as a notice is.
    void ShowUrgent(std::string_view title, std::string_view content, std::string_view confirmText,
                    std::string_view cancelText, Action confirmed, Action cancelled = {});

private:
    void OnCreate() override;
    void Answer(Action chosen);

    CommonConfirmView view;
    Action onConfirm;
    Action onCancel;
};
