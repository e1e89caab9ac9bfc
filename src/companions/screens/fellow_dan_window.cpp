/*
 * Drives the window for one fellow's inner-core slots. Build makes the window and, on child nodes,
 * three popups that refer to the same DanChoice. Open resets that choice and brings the fellow's
 * queue up to date before the window appears; Refresh paints every slot, but the growth card for
 * the chosen one alone. Buttons that change a slot go through ActOnFellow, while a click on a slot
 * card changes the choice and may open the selector.
 */
#include "companions/screens/fellow_dan_window.h"

#include <fmt/format.h>

#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/inner_core_texts.h"
#include "companions/screens/fellow_dan_texts.h"
#include "companions/screens/shown_fellow.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "ui/shell/toast_ui.h"

using namespace FellowDanService;

namespace {

void ShowBranch(Button& button, std::string_view name, std::string_view unnamed, bool chosen) {
    button.SetLabel(fmt::format("{}（免费切换）", name.empty() ? unnamed : name));
    kit::SetSelected(button, chosen);
}

}  // namespace

FellowDanWindow& FellowDanWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("契灵丹窍窗口");
    auto& window = root.Add<FellowDanWindow>(BuildFellowDan(root));
    Node& selector = root.AddChild("CoreSelector");
    Node& recipes = root.AddChild("UnlockWindow");
    Node& warming = root.AddChild("WarmWindow");
    // The window has to exist before its popups, because each keeps a reference to its choice.
    window.selector = selector.Add<CoreSelectorPopup>(BuildCoreSelector(selector), window.choice);
    window.recipes = recipes.Add<CoreRecipePopup>(BuildCoreRecipes(recipes), window.choice);
    window.warming = warming.Add<CoreWarmingPopup>(BuildCoreWarming(warming), window.choice);
    return window;
}

void FellowDanWindow::Bind() {
    view.window.close->OnClick([this] { SetActive(false); });
    view.unlockEntryButton->OnClick([this] { kit::Open(*recipes); });
    view.warmEntryButton->OnClick([this] { kit::Open(*warming); });
    view.branchAButton->OnClick([this] { ChooseBranch("a"); });
    view.branchBButton->OnClick([this] { ChooseBranch("b"); });
    view.breakButton->OnClick([this] {
        ActOnFellow(choice.fellowId, [this](GameState& state, FellowState& fellow) {
            return Breakthrough(state, Game::Configs(), fellow, choice.slotIndex);
        });
    });
    for (int i = 0; i < kSlotCount; ++i) {
        view.slots[i].button->OnClick([this, i] { OpenSelector(i); });
        // Acts on its own slot i and leaves the chosen slot as it is.
        view.removeButtons[i]->OnClick([this, i] {
            ActOnFellow(choice.fellowId, [i](GameState&, FellowState& fellow) { return Unequip(fellow, i); });
        });
    }
}

void FellowDanWindow::Open(std::string_view id) {
    if (!Game::Configs().Fellow(id)) return;
    // Assigned in place, so the popups' references stay valid. Slot, pill and amount all go back
    // to 0.
    choice = {.fellowId = std::string(id)};
    // Runs before the window opens, so that the figures first shown include what the queue gave. A
    // fellow without saved state is skipped.
    Game::Change([this](GameState& state) {
        if (auto* fellow = CompanionService::Saved(state, choice.fellowId))
            ProcessQueue(state, Game::Configs(), *fellow);
    });
    // The close button deactivates only the window, so a popup left open would come back with it.
    selector->SetActive(false);
    recipes->SetActive(false);
    warming->SetActive(false);
    kit::Open(*this);
    Game::ReportPopupOpened("fellow_dan");
}

void FellowDanWindow::Refresh() {
    const auto fellow = FindShownFellow(choice.fellowId);
    if (!fellow) return;
    const auto& [config, saved] = *fellow;
    const int furnaceLevel = Game::State().furnaceLevel;
    view.window.title->SetText(config.name + " · 丹窍");
    view.summaryText->SetText(fmt::format("丹室 {}阶　今日已炼化 {}/{} 丹蕴（本契灵三窍共享）\n共鸣：{}", furnaceLevel,
                                          saved.danAbsorbedToday, DailyAbsorbCap(furnaceLevel),
                                          Resonance(Game::Configs(), saved)));
    for (int i = 0; i < kSlotCount; ++i) RefreshSlot(saved, i);
    ShowKeepingPlace(view.effects, FellowDanTexts::Effects(Game::Configs(), saved));
    RefreshGrowth(saved);
}

void FellowDanWindow::RefreshSlot(const FellowState& fellow, int index) {
    const FellowDanSlotState& slot = fellow.danSlots.at(index);
    const InnerCoreConfig* core = Game::Configs().InnerCore(slot.coreId);
    const bool open = IsSlotUnlocked(fellow, index);
    const std::string status = !open  ? FellowDanTexts::SlotUnlockRequirement(index)
                               : core ? fmt::format("{}　Lv.{}", core->name, Level(slot))
                                      : "点击装入内丹";
    const Sprite* picture = core ? CoreSprite(core) : LoadSprite(kit::Picture(open ? "Icons/plus" : "Kit/lock"));
    view.slots[index].Show(picture, fmt::format("第{}丹窍", index + 1), status, index == choice.slotIndex, !open);
    // The plus and the lock are drawn smaller than a core. The scale is set on every refresh
    // because the same icon changes between them.
    view.slots[index].icon->SetScale(core ? 1 : 0.6f);
    view.removeButtons[index]->SetActive(open && core);
}

void FellowDanWindow::RefreshGrowth(const FellowState& fellow) {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const FellowDanSlotState& slot = fellow.danSlots.at(choice.slotIndex);
    const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
    // The bar runs to the current cap, not to the next level: 150 of 600 fills a quarter, and the
    // label adds the progress within the level.
    const int total = TotalEssenceAtLevel(SlotLevelCap(state, fellow, slot));
    const std::string inLevel =
        Level(slot) < kMaxLevel ? fmt::format("{}/{}", EssenceIntoLevel(slot), EssenceForNextLevel(slot)) : "已圆满";
    view.currentText->SetText(FellowDanTexts::Growth(state, configs, fellow, choice.slotIndex));
    // A total of 0 is shown as 0 of 1, an empty bar, so the range is never zero.
    view.progress.Show(total > 0 ? slot.totalEssence : 0, std::max(1, total),
                       fmt::format("丹蕴 {}　总进度 {}/{}", inLevel, slot.totalEssence, total));

    // Hides the row that holds both branch tabs. This and the next line come before the return, so
    // that a slot without a core hides its buttons too.
    view.branchAButton->GetNode().Parent()->SetActive(core && Level(slot) >= kBranchLevel);
    view.breakButton->SetActive(core && slot.breakthrough < kMaxBreakthrough);
    if (!core) return;
    ShowBranch(*view.branchAButton, core->branchA, "分支一", slot.branch == "a");
    ShowBranch(*view.branchBButton, core->branchB, "分支二", slot.branch == "b");
    view.breakButton->SetLabel(FellowDanTexts::BreakthroughAction(slot) + "\n" +
                               FellowDanTexts::BreakthroughCost(state, configs, *core, slot));
}

void FellowDanWindow::OpenSelector(int index) {
    const auto fellow = FindShownFellow(choice.fellowId);
    if (!fellow) return;
    // Set before the lock is tested, so a click on a closed slot still selects it and shows its
    // growth, then gives a toast instead of the selector.
    choice.slotIndex = index;
    Refresh();
    IsSlotUnlocked(fellow->saved, index) ? kit::Open(*selector) : Toast(FellowDanTexts::SlotUnlockRequirement(index));
}

// The branch must be "a" or "b", the values that RefreshGrowth compares with.
void FellowDanWindow::ChooseBranch(std::string_view branch) {
    ActOnFellow(choice.fellowId,
                [&](GameState&, FellowState& fellow) { return SetBranch(fellow, choice.slotIndex, branch); });
}
