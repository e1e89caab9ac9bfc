/*
 * Looks up the settings card by its path, then the entry's host below it; a miss at either step
 * ends in the same warning.
 */
#include "core/screens/settings_entry.h"

#include "base/log.h"
#include "base/text.h"
#include "ui/kit/buttons.h"

void AddSettingsEntry(Node& canvas, std::string_view name, std::string_view label, std::string_view warning,
                      std::function<void()> action) {
    const Node* card = canvas.Find("全局设置窗口/Card");
    Node* host = card ? card->FindDeep(fmt::format("{}Host", name)) : nullptr;
    if (!host) return Log::Warning(warning);
    kit::SecondaryButton(host->AddChild(name), label).OnClick(std::move(action));
}
