#pragma once

#include "base/desktop_host.h"

/// The host of the game in its window: the machine, with the system's clipboard.
class WindowHost final : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    std::string Clipboard() override;
    void SetClipboard(std::string_view text) override;
};
