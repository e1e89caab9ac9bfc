/*
 * Runs the three popups of the inner-core window: choosing a learnt core for a slot, learning
 * recipes, and queuing pills for warming. They share the window's DanChoice, which says whose slot
 * is meant; the warming popup also writes its pill and amount there. Bind attaches the lasting
 * clicks, and Refresh repaints from the game state and the tables, with the fellow looked up again
 * by id. Clicks that change the game go through ActOnFellow or Game::Act, which are handed a call
 * to FellowDanService.
 */
#include "companions/screens/fellow_dan_popups.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/inner_core_texts.h"
#include "companions/screens/fellow_dan_texts.h"
#include "companions/screens/shown_fellow.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"

namespace {

// Indexed by DanChoice::amountIndex, in the order of the amount buttons. The last button asks for
// kIntMax, not for the owned count.
constexpr int kQueueAmounts[] = {1, 10, kIntMax};

bool IsLearned(const InnerCoreConfig& core) { return Has(Game::State().unlockedInnerCores, core.id); }

// Refresh and SelectedPill must both index this list, since pillIndex is a position in it and not
// in the pill table.
std::vector<const PillConfig*> WarmPills() {
    return Select(Game::Configs().Pills, [](const PillConfig& pill) { return !PillService::IsBeastFeed(pill); });
}

const Sprite* PillSprite(const PillConfig* pill) { return ItemIconService::Item(pill ? pill->id : "", "IconPill"); }

// The result points into fellow.danSlots, or is null when no slot has the core. ShowCard relies on
// this to work out the slot's number by subtraction.
const FellowDanSlotState* SlotHolding(const FellowState& fellow, const InnerCoreConfig& core) {
    return FindBy(fellow.danSlots, &FellowDanSlotState::coreId, core.id);
}

}  // namespace

void CoreSelectorPopup::Bind() {
    view.window.close->OnClick([this] { SetActive(false); });
    view.pager.previous->OnClick([this] { MovePage(-1); });
    view.pager.next->OnClick([this] { MovePage(1); });
}

// Steps without a check, because Refresh clamps the page. With nine learnt cores and eight cards,
// a step past page 1 gives 2 and comes back to 1.
void CoreSelectorPopup::MovePage(int step) {
    page += step;
    Refresh();
}

void CoreSelectorPopup::Refresh() {
    const auto fellow = FindShownFellow(choice.fellowId);
    if (!fellow) return;
    const auto cores = Select(Game::Configs().InnerCores, IsLearned);
    const int pageCount = kit::PageCount(Count(cores), Count(view.cards));
    page = Clamp(page, 0, pageCount - 1);
    view.window.title->SetText(fmt::format("为第 {} 丹窍选择内丹", choice.slotIndex + 1));
    view.hintText->SetText(cores.empty() ? "尚未参悟丹谱；先参悟，才可装入内丹"
                                         : "点击已参悟的丹谱装入；同一枚内丹不能同时装在两个丹窍");
    view.empty->SetActive(cores.empty());
    view.pager.ShowUnspaced(page, pageCount);
    for (int i = 0; i < Count(view.cards); ++i) {
        const auto* core = At(cores, page * Count(view.cards) + i);
        core ? ShowCard(view.cards[i], **core, fellow->saved) : view.cards[i].button->SetActive(false);
    }
}

void CoreSelectorPopup::ShowCard(const DanCard& card, const InnerCoreConfig& core, const FellowState& fellow) {
    const FellowDanSlotState* holder = SlotHolding(fellow, core);
    const bool current = fellow.danSlots.at(choice.slotIndex).coreId == core.id;
    // The current slot is tested before holder, because it is itself the holder when it has this
    // core.
    const std::string status = current  ? "当前已装入"
                               : holder ? fmt::format("已在第{}丹窍", holder - fellow.danSlots.data() + 1)
                                        : "可装入 · " + core.category;
    card.Show(CoreSprite(&core), core.name, status, current);
    card.button->SetInteractable(!holder);
    // The card may show another core after a page turn, so each refresh sets the click again with
    // a copy of the id now shown. The slot is read from choice at the click.
    card.button->SetOnClick([this, coreId = core.id] {
        const auto equip = [&](GameState& state, FellowState& saved) {
            return FellowDanService::Equip(state, Game::Configs(), saved, choice.slotIndex, coreId);
        };
        if (ActOnFellow(choice.fellowId, equip)) SetActive(false);
    });
}

void CoreRecipePopup::Bind() {
    view.window.close->OnClick([this] { SetActive(false); });
    view.pager.previous->OnClick([this] { Select(Page() - 1, 0); });
    view.pager.next->OnClick([this] { Select(Page() + 1, 0); });
    for (int i = 0; i < Count(view.cards); ++i) view.cards[i].button->OnClick([this, i] { Select(Page(), i); });
    view.unlockButton->OnClick([this] {
        Game::Act([this](GameState& state) {
            return FellowDanService::UnlockCore(state, Game::Configs(), Game::Configs().InnerCores.at(selected).id);
        });
    });
}

// One number holds both page and card: with eight cards, selected 11 is card 3 of page 1.
int CoreRecipePopup::Page() const { return selected / Count(view.cards); }

void CoreRecipePopup::Select(int page, int index) {
    selected = page * Count(view.cards) + index;
    Refresh();
}

void CoreRecipePopup::Refresh() {
    const auto& cores = Game::Configs().InnerCores;
    view.pager.ShowUnspaced(Page(), kit::PageCount(Count(cores), Count(view.cards)));
    // The row advances only for a card that shows a core. Once it reaches the table's end it stays
    // there, so the remaining cards also get null and are hidden.
    for (int row = Page() * Count(view.cards); const DanCard& card : view.cards) {
        const InnerCoreConfig* core = At(cores, row);
        card.button->SetActive(core != nullptr);
        if (!core) continue;
        card.Show(CoreSprite(core), core->name,
                  IsLearned(*core) ? "已参悟，可装入" : fmt::format("丹室 {}阶可参悟", core->unlockFurnace),
                  row++ == selected);
    }
    RefreshDetail(At(cores, selected));
}

void CoreRecipePopup::RefreshDetail(const InnerCoreConfig* core) {
    const GameConfigs& configs = Game::Configs();
    const auto fellow = FindShownFellow(choice.fellowId);
    view.detailIcon->SetSprite(CoreSprite(core));
    view.nameText->SetText(core ? core->name : "请选择丹谱");
    view.unlockButton->SetInteractable(core && !IsLearned(*core));
    view.unlockButton->SetLabel(core && IsLearned(*core) ? "已参悟" : "参悟丹谱");
    // Icon, name and button are already set by now, as they need no fellow; the description below
    // needs both.
    if (!core || !fellow) return view.detail.Show("点击上方丹谱查看作用、成长和参悟消耗。");
    // SlotHolding gives null when this fellow has not equipped the core, and the description is
    // then made without a slot.
    const std::string formula =
        FellowDanService::DetailedCombatDescription(configs, fellow->saved, core, SlotHolding(fellow->saved, *core));
    ShowKeepingPlace(view.detail, fmt::format("类别：{}　丹谱参悟后可装入丹窍\n{}\n参悟消耗：{}（持有 {}/需要 {}）",
                                              core->category, formula, FellowDanTexts::PillName(configs, *core),
                                              PillService::Amount(Game::State(), core->pillId), core->unlockCount));
}

void CoreWarmingPopup::Bind() {
    // chosen refers to a field of the window's DanChoice, so a click writes the shared choice
    // itself and not a copy. This needs the window to outlive the handlers.
    const auto chooseOnClick = [this](Button& button, int& chosen, int index) {
        button.OnClick([this, &chosen, index] {
            chosen = index;
            Refresh();
        });
    };
    for (int i = 0; i < Count(view.cards); ++i) chooseOnClick(*view.cards[i].button, choice.pillIndex, i);
    for (int i = 0; i < Count(view.amountButtons); ++i) chooseOnClick(*view.amountButtons[i], choice.amountIndex, i);
    view.window.close->OnClick([this] { SetActive(false); });
    // RefreshDetail enables this button only with an owned pill selected, which is what lets
    // SelectedPill be used here without a null test.
    view.confirmButton->OnClick([this] {
        ActOnFellow(choice.fellowId, [this](GameState& state, FellowState& fellow) {
            return FellowDanService::QueuePills(state, Game::Configs(), fellow, choice.slotIndex, SelectedPill()->id,
                                                kQueueAmounts[choice.amountIndex]);
        });
    });
    view.cancelButton->OnClick([this] {
        ActOnFellow(choice.fellowId, [this](GameState& state, FellowState& fellow) {
            return FellowDanService::CancelQueue(state, fellow, choice.slotIndex);
        });
    });
}

const PillConfig* CoreWarmingPopup::SelectedPill() const {
    const auto pills = WarmPills();
    return InRange(pills, choice.pillIndex) ? pills[choice.pillIndex] : nullptr;
}

void CoreWarmingPopup::Refresh() {
    const auto pills = WarmPills();
    for (int i = 0; i < Count(view.cards); ++i) {
        view.cards[i].button->SetActive(InRange(pills, i));
        if (!InRange(pills, i)) continue;
        const int owned = PillService::Amount(Game::State(), pills[i]->id);
        view.cards[i].Show(PillSprite(pills[i]), pills[i]->name, fmt::format("库存 {}", owned), i == choice.pillIndex);
    }
    kit::SelectOnly(view.amountButtons, choice.amountIndex);
    if (const auto fellow = FindShownFellow(choice.fellowId)) RefreshDetail(fellow->saved);
}

void CoreWarmingPopup::RefreshDetail(const FellowState& fellow) {
    const PillConfig* pill = SelectedPill();
    const int owned = pill ? PillService::Amount(Game::State(), pill->id) : 0;
    view.detailIcon->SetSprite(PillSprite(pill));
    view.nameText->SetText(pill ? pill->name : "请选择丹药");
    view.detailText->SetText(
        pill ? fmt::format("库存 {}枚　每枚温养丹蕴 +{}\n投入只转化丹蕴，不触发服用效果、服用次数或药性衰减。", owned,
                           std::max(1, pill->herbCost))
             : "当前没有可投入温养的丹药。");

    // One queue serves all the fellow's slots, so only entries for the chosen slot are added: 10
    // and 5 for it and 3 for another give 15.
    int64_t queued = 0;
    for (const auto& entry : fellow.danQueue) queued += entry.slotIndex == choice.slotIndex ? entry.count : 0;
    // With 120 absorbed under a cap of 100 this is -20, and the text below shows 0.
    const int room = FellowDanService::DailyAbsorbCap(Game::State().furnaceLevel) - fellow.danAbsorbedToday;
    view.queueText->SetText(fmt::format("第{}丹窍待炼化：{}\n同一契灵三窍共享，今日剩余：{}丹蕴", choice.slotIndex + 1,
                                        queued > 0 ? fmt::format("{}枚", queued) : "空", std::max(0, room)));
    view.confirmButton->SetInteractable(owned > 0 && !fellow.danSlots.at(choice.slotIndex).coreId.empty());
    view.cancelButton->SetActive(queued > 0);
}
