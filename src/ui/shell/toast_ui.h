#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/ui.h"

/// The short message in the middle of the screen. Messages queue up; one that is shown or waiting is not repeated.
class ToastUI final : public Behaviour {
public:
    static constexpr float DefaultHoldDuration = 1.05f;

    static ToastUI& Build(Node& canvas);
    /// Null in a scene without one.
    static ToastUI* Instance();

    explicit ToastUI(Text& message) : message(message) {}

    void Show(std::string_view value, float seconds);

private:
    struct ToastRequest {
        std::string value;
        float duration = 0;
    };

    void OnDisable() override;
    Routine ProcessQueue();
    void ResizeToMessage();

    Ref<Text> message;
    RoutineHandle routine;
    std::deque<ToastRequest> pending;
    std::string currentValue;
};

/// Shows a message, if the scene has a toast.
void Toast(std::string_view value, float seconds = ToastUI::DefaultHoldDuration);
