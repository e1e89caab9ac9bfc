/*
 * Builds one shared window for rule notes and lets the help icons of the scene open it. A click on
 * an icon looks up the window and the config row by the icon's title, and Show fills in the text
 * and opens the window. Install is a check that reports gaps to the log; the icons bind their own
 * clicks in OnCreate and do not depend on it.
 */
#include "ui/shell/module_help_ui.h"

#include "base/log.h"
#include "base/text.h"
#include "core/tables/game_configs.h"
#include "ui/kit/kit.h"
#include "ui/kit/vertical_text_scroll.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/missing_widget.h"

namespace {

constexpr std::string_view kViewportName = "说明滚动区";

/// One paragraph a rule, each under a jade mark, so that a long note can be scanned.
std::string FormatDescription(std::string description) {
    const std::string bullet = Colored("◆ ", "#3f7a6c");  // kJade
    const std::string paragraph = "\n\n" + bullet;
    // The marks are backslash sequences spelled out in the text, not control characters. The
    // longest goes first: replacing \n before \r\n would leave a stray \r behind. "A\nB|C" becomes
    // three marked paragraphs.
    for (const char* mark : {"\\r\\n", "\\n", "|"}) description = ReplaceAll(description, mark, paragraph);
    // An empty note stays empty, so no mark stands alone.
    return description.empty() ? description : bullet + description;
}

}  // namespace

ModuleHelpUI& ModuleHelpUI::Build(Node& canvas) {
    Node& root = canvas.AddChild("玩法说明窗口");
    const auto window = kit::Window(root, "", {940, 1240});
    Node& well = kit::Well(window.body->AddChild("Well"));
    Text& description =
        well.AddChild("Description").Fill(Insets::All(kit::kMargin)).Add<Text>("", 32, kit::kInk, Align::TopLeft);
    VerticalTextScroll::Ensure(description.SetLineSpacing(1.15f), kViewportName);
    auto& help = root.Add<ModuleHelpUI>(*window.title, description);
    window.close->OnClick([&help] { help.Hide(); });
    return help;
}

ModuleHelpUI* ModuleHelpUI::Find() { return Scene::Current().First<ModuleHelpUI>(); }

void ModuleHelpUI::Install(const GameConfigs& configs) {
    if (!MissingWidget::PresentOrError(Find(), "[玩法说明] 场景缺少全局玩法说明窗口，请在主界面的布局中恢复。")) return;
    int bound = 0;
    for (const auto* entry : Scene::Current().Root().AllBelow<ModuleHelpEntry>()) {
        const auto& title = entry->ModuleTitle();
        // The bool counts as 0 or 1, so `bound` ends as the number of entries that have a row.
        bound +=
            MissingWidget::PresentOrWarning(configs.ModuleHelp(title), "[玩法说明] 找不到入口对应的配置：" + title);
    }
    Log::Info(fmt::format("[玩法说明] 已为 {} 个主模块接入图标说明入口。", bound));
}

void ModuleHelpUI::Show(const ModuleHelpConfig& config) {
    titleText->SetText(config.title + " · 玩法说明");
    descriptionText->SetText(FormatDescription(config.description));
    kit::Open(*this);
    // The window is reused, so without this a new note would open at the point where the last one
    // was left.
    VerticalTextScroll::Ensure(*descriptionText, kViewportName).ScrollToTop();
    Game::ReportPopupOpened("module_help");
}

void ModuleHelpEntry::OnCreate() {
    // Window and title are looked up at the click, so a title set later through Configure takes
    // effect. If either lookup fails, the click does nothing.
    GetNode().Ensure<Button>().SetOnClick([this] {
        ModuleHelpUI* window = ModuleHelpUI::Find();
        const ModuleHelpConfig* row = Game::Configs().ModuleHelp(moduleTitle);
        if (window && row) window->Show(*row);
    });
}
