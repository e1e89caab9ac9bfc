#pragma once

#include <string>
#include <string_view>

#include "engine/ui.h"

struct GameConfigs;
struct ModuleHelpConfig;

/// The window that explains a screen's rules.
class ModuleHelpUI final : public Behaviour {
public:
    static ModuleHelpUI& Build(Node& canvas);
    /// Null in a scene without one.
    static ModuleHelpUI* Find();
    /// Checks that every help icon of the scene has its row.
    static void Install(const GameConfigs& configs);

    ModuleHelpUI(Text& titleText, Text& descriptionText) : titleText(titleText), descriptionText(descriptionText) {}

    void Show(const ModuleHelpConfig& config);
    void Hide() { SetActive(false); }

private:
    Ref<Text> titleText;
    Ref<Text> descriptionText;
};

/// Makes the button on its node open the help row of that title.
class ModuleHelpEntry final : public Component {
public:
    explicit ModuleHelpEntry(std::string_view moduleTitle) : moduleTitle(moduleTitle) {}

    const std::string& ModuleTitle() const { return moduleTitle; }
    /// For an icon that serves several pages.
    void Configure(std::string_view title) { moduleTitle = title; }

private:
    void OnCreate() override;

    std::string moduleTitle;
};
