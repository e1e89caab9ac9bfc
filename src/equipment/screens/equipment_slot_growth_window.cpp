/*
 * Shows how far one slot of one owner has grown and lets the player raise it; the progress is
 * looked up by owner and slot, not by the piece worn. Show stores that pair, and Refresh branches
 * on it: an artifact slot goes to ShowArtifact, which chooses between raising and tempering, and
 * the others go to ShowRefining. The raise button is shared by refining, raising and tempering, so
 * each path sets its label and state anew. Clicks hand a rule to Grow, which runs it through
 * Game::Act.
 */
#include "equipment/screens/equipment_slot_growth_window.h"

#include "base/number_format.h"
#include "base/text.h"
#include "core/tables/growth_configs.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_actions.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_display.h"
#include "ui/kit/windows.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

namespace Slots = EquipmentSlotGrowthService;

// Sets label and state together, so that neither is left over from the mode shown before.
void Offer(Button& button, std::string_view label, bool allowed) {
    button.SetLabel(label);
    button.SetInteractable(allowed);
}

// The awakening choice outlasts the artifact, so it is named even with the slot empty. Any value
// but "a" or "b", the empty one included, reads as not chosen.
std::string EmptyArtifactSlotText(std::string_view branch) {
    const char* kept = branch == "a" ? "觉醒方向一已保留" : branch == "b" ? "觉醒方向二已保留" : "尚未选择觉醒方向";
    return fmt::format(
        "当前未装备法宝。\n法宝位养炼、突破、觉醒与淬灵进度不会因卸下而消失。\n{}，重新装备后按新法宝的对应方向生效。",
        kept);
}

}  // namespace

EquipmentSlotGrowthWindow& EquipmentSlotGrowthWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("器位养成窗口");
    return root.Add<EquipmentSlotGrowthWindow>(BuildSlotGrowth(root));
}

EquipmentSlotGrowthWindow* EquipmentSlotGrowthWindow::Find() {
    return Scene::Current().First<EquipmentSlotGrowthWindow>();
}

EquipmentSlotGrowthWindow* EquipmentSlotGrowthWindow::Open(std::string_view owner, std::string_view slotType) {
    auto* window = Find();
    if (MissingWidget::PresentOrWarning(window, "[器位养成] 未找到器位养成窗口，无法打开精炼界面"))
        window->Show(owner, slotType);
    else
        Toast("精炼界面尚未准备完成，请稍后重试");
    return window;
}

void EquipmentSlotGrowthWindow::Show(std::string_view owner, std::string_view slotType) {
    // An empty owner means the player.
    ownerId = owner.empty() ? "player" : owner;
    // An unknown type falls back to "weapon", so `slot` is one of the three known names whenever
    // Refresh branches on it.
    slot = slotType == "armor" || slotType == "artifact" ? slotType : "weapon";
    if (IsLive()) Refresh();
    kit::Open(*this);
    view.effect.scroll->ScrollToTop();
    Game::ReportPopupOpened("equipment_growth");
}

// Close the window through here: a bare SetActive(false) would hide it without raising Closed.
void EquipmentSlotGrowthWindow::Hide() {
    SetActive(false);
    Closed.Raise();
}

void EquipmentSlotGrowthWindow::Bind() {
    view.closeButton->OnClick([this] { Hide(); });
    view.raiseButton->OnClick([this] {
        Grow([this](GameState& state) { return EquipmentActions::RaiseSlot(state, Game::Configs(), ownerId, slot); });
    });
    view.breakthroughButton->OnClick([this] {
        Grow([this](GameState& state) {
            return EquipmentActions::BreakThroughArtifactSlot(state, Game::Configs(), ownerId);
        });
    });
    // The handlers below copy `choose`, since this local is gone once Bind returns. The inner
    // lambda may capture by reference, because Grow runs it before returning.
    const auto choose = [this](std::string_view branch) {
        Grow([&](GameState& state) { return Slots::ChooseArtifactBranch(state, Game::Configs(), ownerId, branch); });
    };
    view.branchAButton->OnClick([choose] { choose("a"); });
    view.branchBButton->OnClick([choose] { choose("b"); });
}

void EquipmentSlotGrowthWindow::Grow(const std::function<Outcome(GameState&)>& rule) {
    // Must be read before the rule runs. If the count goes from 2 to 3, the attempt failed and
    // there is no flash; if it stays or falls, the showcase flashes. Rules that leave the count
    // alone thus flash whenever they succeed.
    const int failsBefore = Slots::ArtifactTemperFails(Game::State(), ownerId);
    // A tempering that fails is still an attempt that went through, but nothing to celebrate.
    if (Game::Act(rule) && Slots::ArtifactTemperFails(Game::State(), ownerId) <= failsBefore) view.showcase->Flash();
    view.effect.scroll->ScrollToTop();
}

void EquipmentSlotGrowthWindow::Refresh() {
    const ItemConfig* item = Slots::EquippedItem(Game::State(), Game::Configs(), ownerId, slot);
    const int rank = item ? ItemQualityService::Rank(*item) : 0;
    view.titleText->SetText(
        fmt::format("{} · {}位养成", Slots::OwnerName(Game::Configs(), ownerId), Slots::SlotName(slot)));
    view.itemText->SetText(item ? fmt::format("{} · {}阶", ItemQualityService::RichName(item->name, rank), item->tier)
                                : "当前未装备");
    view.showcase->Show(EquipmentDisplay::Icon(item, slot), rank);
    if (slot == "artifact")
        ShowArtifact(item);
    else
        ShowRefining(item);
}

// An empty price stands for "nothing to pay" and also hides the resource line, which needs ore or
// sand in the price. An empty note hides its line, so the tempering odds do not linger in another
// mode.
void EquipmentSlotGrowthWindow::ShowCost(std::string_view title, CostList::Price price, std::string_view note) const {
    view.costTitle->SetText(title);
    view.costs.Show(Game::State(), price);
    view.costNote->SetText(note).SetActive(!note.empty());
    view.resourceText->SetActive(price.ore > 0 || price.sand > 0);
}

void EquipmentSlotGrowthWindow::ShowRefining(const ItemConfig* item) const {
    const int cap = Slots::EquipmentLevelCap(Game::Configs(), ownerId);
    const int level = Slots::ClampLevel(Game::Configs(), ownerId, Slots::Level(Game::State(), ownerId, slot));
    const auto bonusAt = [cap](int at) { return FormatDecimal(Slots::EquipmentBonusPercent(at, cap), 1); };
    view.progressText->SetText(fmt::format("器位精炼 {} / {}", level, cap));
    view.progress.Show(level, cap);
    // At the cap there is no next level to compare with, nor a cost to pay for one.
    const std::string next = level < cap ? fmt::format("提升后：{}% → {}%\n", bonusAt(level), bonusAt(level + 1)) : "";
    view.effect.text->SetText(
        fmt::format("精炼绑定器位，更换装备无需转移。\n当前装备基础攻击与防御额外提高 {}%\n{}"
                    "契灵品质决定器位上限：玄阶40、地阶60、天阶80、仙阶100、神阶120。",
                    bonusAt(level), next));
    // The missing piece is tested first, as the costs are worked out from the piece. With a cap of
    // 40, level 39 still shows a cost and offers level 40; at 40 there is neither cost nor offer.
    if (!item)
        ShowCost("请先装备对应类型的成品", {});
    else if (level >= cap)
        ShowCost("器位精炼已达品质上限", {});
    else
        ShowCost("精炼消耗", {Slots::RefineOreCost(item, level), Slots::RefineStoneCost(item, level)});
    Offer(*view.raiseButton, level < cap ? fmt::format("精炼至 {} 级", level + 1) : "已达品质上限",
          item && level < cap);
    // Only artifact slots use these, and they may still be visible from one shown earlier.
    view.breakthroughButton->SetActive(false);
    view.branches->SetActive(false);
}

void EquipmentSlotGrowthWindow::ShowArtifact(const ItemConfig* item) const {
    const GameState& state = Game::State();
    const bool tempering = Slots::IsTempering(state, ownerId);
    std::string progress =
        fmt::format("法宝位养炼 {}/{} · 突破 {}/{}", Slots::Level(state, ownerId, slot), Slots::kMaxArtifactLevel,
                    Slots::ArtifactBreakthrough(state, ownerId), Slots::kMaxArtifactBreakthrough);
    if (tempering) {
        progress += fmt::format("\n淬灵 {}/{} · 火候 {}/{}", Slots::ArtifactTemperLevel(state, ownerId),
                                Slots::kMaxTemperLevel, Slots::ArtifactTemperFails(state, ownerId), Slots::kTemperPity);
    }
    view.progressText->SetText(progress);
    view.effect.text->SetText(item ? ArtifactBuildService::Detail(state, ownerId, item) + "\n" +
                                         ArtifactBuildService::LoadStatus(state, Game::Configs())
                                   : EmptyArtifactSlotText(Slots::ArtifactBranch(state, ownerId)));
    // ShowTempering does not touch this button, so it is hidden here; raising brings it back and
    // sets its label.
    view.breakthroughButton->SetActive(!tempering);
    if (tempering)
        ShowTempering(item);
    else
        ShowArtifactGrowth(item);
    ShowBranches(item);
}

void EquipmentSlotGrowthWindow::ShowArtifactGrowth(const ItemConfig* item) const {
    const GameState& state = Game::State();
    const int level = Slots::Level(state, ownerId, slot);
    const bool needsBreak = Slots::AwaitsBreakthrough(state, ownerId);
    // From the awakening level on, raising waits until a branch is chosen. A breakthrough does not
    // wait for it: its button depends only on the artifact and `needsBreak`.
    const bool needsBranch = level >= Slots::kAwakeningLevel && Slots::ArtifactBranch(state, ownerId).empty();
    view.progress.Show(level, Slots::kMaxArtifactLevel);
    if (!item)
        ShowCost("请先装备法宝", {});
    else if (needsBreak)
        ShowCost("突破消耗", {Slots::BreakthroughOreCost(item, level), Slots::BreakthroughStoneCost(item, level),
                              Slots::BreakthroughRareCost(level)});
    else
        ShowCost("养炼消耗", {Slots::ArtifactRaiseOreCost(item, level), Slots::ArtifactRaiseStoneCost(item, level)});
    // The last level always awaits a breakthrough, until tempering takes over.
    Offer(*view.raiseButton, needsBreak ? "等待突破" : fmt::format("养炼至 {} 级", level + 1),
          item && !needsBreak && !needsBranch);
    // Needs `needsBreak`, where the raise button needs its opposite, so the two are not enabled
    // together.
    Offer(*view.breakthroughButton, needsBreak ? "突破法宝位" : "未到突破节点", item && needsBreak);
}

void EquipmentSlotGrowthWindow::ShowTempering(const ItemConfig* item) const {
    const int temper = Slots::ArtifactTemperLevel(Game::State(), ownerId);
    view.progress.Show(temper, Slots::kMaxTemperLevel);
    // At the top there is no next level, so this returns before a cost or chance is asked for.
    if (temper >= Slots::kMaxTemperLevel) {
        ShowCost("法宝位淬灵已达百重圆满", {});
        Offer(*view.raiseButton, "淬灵圆满", false);
        return;
    }
    // Only sand is charged; the other parts of the price keep their defaults.
    ShowCost("淬灵消耗", {.sand = Slots::ArtifactTemperSandCost(temper)},
             fmt::format("成功率 {}%　火候 {}/{}\n连续失败四次后，下次淬灵必定成功。",
                         Slots::ArtifactTemperSuccessChance(temper), Slots::ArtifactTemperFails(Game::State(), ownerId),
                         Slots::kTemperPity));
    Offer(*view.raiseButton, fmt::format("尝试淬灵至 {} 重", temper + 1), item != nullptr);
}

void EquipmentSlotGrowthWindow::ShowBranches(const ItemConfig* item) const {
    // Without an artifact the row is hidden and the method stops, as the branch names come from
    // the item.
    view.branches->SetActive(item && Slots::CanAwaken(Game::State(), ownerId));
    if (!item) return;
    const std::string chosen = Slots::ArtifactBranch(Game::State(), ownerId);
    const auto show = [&](Button& button, std::string_view branch, const std::string& name) {
        // The chosen branch is marked and disabled while the other stays clickable: with "a"
        // chosen, only B can be pressed. With none chosen, both can.
        Offer(button, chosen == branch ? "已觉醒 · " + name : name, chosen != branch);
    };
    show(*view.branchAButton, "a", item->branchA);
    show(*view.branchBButton, "b", item->branchB);
}
