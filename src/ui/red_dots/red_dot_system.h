#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/red_dots/red_dot_key.h"

/// Drives the dots on the main screen's fixed buttons, after every change and once a second.
class RedDotSystem final : public Behaviour {
public:
    static void Install(Node& canvas);
    /// The player's switch. It is stored at once, outside the save.
    static void SetGloballyEnabled(bool enabled);

    void RefreshAll();

private:
    struct Binding {
        RedDotKey key;
        int argument;
        Ref<RedDotBadge> badge;
    };

    void OnStart() override;
    void OnUpdate() override;
    void Bind(std::string_view path, RedDotKey key, int argument);

    std::vector<Binding> bindings;
    float refreshTimer = 0;
};
