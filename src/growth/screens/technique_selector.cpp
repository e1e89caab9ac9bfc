/*
 * Runs the popup that fills or empties one technique slot. Open stores the slot and the page,
 * Refresh draws the equipped technique and one page of choices from them, and the buttons act on
 * that same slot through Game::Act. Choices are fetched anew for drawing and for a click, so both
 * must use the same page arithmetic to mean the same card.
 */
#include "growth/screens/technique_selector.h"

#include "base/lists.h"
#include "core/tables/growth_configs.h"
#include "growth/rules/technique_loadout_service.h"
#include "growth/screens/technique_panel_texts.h"
#include "ui/kit/kit.h"

namespace {

namespace Loadout = TechniqueLoadoutService;

void ShowCard(const SelectorCard& card, const SkillConfig& skill, bool current) {
    card.Show(ItemIconService::Skill(skill.id), 0, TechniquePanelTexts::SelectorCard(Game::State(), skill, current));
}

}  // namespace

TechniqueSelector& TechniqueSelector::Build(Node& window) {
    Node& root = window.AddChild("TechniqueSelector");
    return root.Add<TechniqueSelector>(BuildSelector(root, "当前功法", "Art/IconScroll", "书架尚空", "功法"));
}

// The handlers read `slot` and `page` when clicked, so one binding serves every slot. Unequipping
// leaves the popup open.
void TechniqueSelector::Bind() {
    view.close->OnClick([this] { SetActive(false); });
    view.pager.previous->OnClick([this] { MovePage(-1); });
    view.pager.next->OnClick([this] { MovePage(1); });
    view.unequip->OnClick([this] { Game::Act([this](GameState& state) { return Loadout::Unequip(state, slot); }); });
    for (int i = 0; i < SelectorView::PageSize; ++i) view.cardButtons[i]->OnClick([this, i] { Equip(i); });
}

// The slot and page are set before the popup opens, so that a refresh on opening does not draw the
// previous slot.
void TechniqueSelector::Open(int techniqueSlot) {
    slot = techniqueSlot;
    page = 0;
    kit::Open(*this);
    view.ScrollCardsToTop();
}

std::vector<const SkillConfig*> TechniqueSelector::Choices() const {
    return Loadout::Choices(Game::State(), Game::Configs(), slot);
}

// May step past either end; Refresh clamps the page.
void TechniqueSelector::MovePage(int direction) {
    page += direction;
    Refresh();
    view.ScrollCardsToTop();
}

void TechniqueSelector::Refresh() {
    const auto choices = Choices();
    const SkillConfig* current = Loadout::Equipped(Game::State(), Game::Configs(), slot);
    const int pageCount = kit::PageCount(Count(choices), SelectorView::PageSize);
    page = Clamp(page, 0, pageCount - 1);

    view.title->SetText("选择" + TechniquePanelTexts::SlotTitle(slot));
    view.hint->SetText(choices.empty() ? "没有其他可装配功法，可前往修炼页继续参悟。"
                                       : "上下滑动卡片查看完整属性，点击卡片立即装配。");
    view.empty->SetActive(choices.empty());
    view.pager.Show(page, pageCount);
    if (current) {
        ShowCard(view.current, *current, true);
    } else {
        view.current.Show(nullptr, 0, "当前槽位为空\n从下方已领悟功法中选择一门即可装配。");
    }
    // With `page` 1, card 0 shows the choice at index PageSize. Cards past the last choice are
    // hidden. The worn technique is recognised by comparing config pointers, not ids.
    for (int i = 0; i < SelectorView::PageSize; ++i) {
        const auto* skill = At(choices, page * SelectorView::PageSize + i);
        view.cards[i].node->SetActive(skill != nullptr);
        if (skill) ShowCard(view.cards[i], **skill, *skill == current);
    }
    // Slot 0 can be given another technique but not emptied, so its button stays closed even when
    // it is filled.
    view.unequip->SetInteractable(slot > 0 && current);
    view.unequip->SetLabel(slot == 0 ? "本命位不可卸下" : current ? "卸下当前功法" : "当前槽位为空");
}

// `skill` points into `choices`, which must therefore live until the action is done. The popup
// closes only if equipping succeeds; after a refusal it stays open for another pick.
void TechniqueSelector::Equip(int card) {
    const auto choices = Choices();
    const auto* skill = At(choices, page * SelectorView::PageSize + card);
    if (!skill) return;
    if (Game::Act([&](GameState& state) { return Loadout::Equip(state, **skill, slot); })) SetActive(false);
}
