/*
 * Runs the growth window, which shows either a filtered, paged list of learned techniques or the
 * details of one. `shown` decides which: ShowList clears it, ShowDetail sets it, and both then
 * call Refresh to redraw the matching page. Growth buttons go through Grow, which applies a rule
 * to the picked technique by way of Game::Act. The list is worked out anew at each use, so page
 * and card numbers are positions in the current filtered list and not lasting ids.
 */
#include "growth/screens/technique_growth_popup.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/tables/growth_configs.h"
#include "growth/rules/technique_loadout_service.h"
#include "growth/rules/technique_progression_service.h"
#include "growth/rules/technique_texts.h"
#include "growth/screens/technique_panel_texts.h"
#include "ui/kit/kit.h"

namespace {

namespace Techniques = TechniqueProgressionService;

constexpr int kPageSize = TechniqueListView::PageSize;

void ShowStep(const TechniqueDetailView::Step& widgets, const TechniquePanelTexts::Step& step) {
    widgets.button->SetLabel(step.label);
    widgets.button->SetInteractable(step.open);
    widgets.cost->SetText(step.cost);
}

}  // namespace

TechniqueGrowthPopup& TechniqueGrowthPopup::Build(Node& window) {
    Node& root = window.AddChild("TechniqueGrowthPopup");
    return root.Add<TechniqueGrowthPopup>(BuildTechniqueGrowth(root));
}

void TechniqueGrowthPopup::Open() {
    kit::Open(*this);
    ShowList(0, 0);
}

// The handlers read `filter`, `page` and `shown` at the time of the click, so they are bound once
// and stay right as the selection changes. The pager may ask for a page out of range, such as -1;
// RefreshList clamps it.
void TechniqueGrowthPopup::Bind() {
    const TechniqueListView& list = view.list;
    view.close->OnClick([this] { SetActive(false); });
    list.pager.previous->OnClick([this] { ShowList(filter, page - 1); });
    list.pager.next->OnClick([this] { ShowList(filter, page + 1); });
    for (int i = 0; i < Count(list.categoryButtons); ++i)
        list.categoryButtons[i]->OnClick([this, i] { ShowList(i, 0); });
    for (int i = 0; i < kPageSize; ++i) {
        // Card 3 on page 2 opens technique 2 * 8 + 3 = 19 of the filtered list. Cards past the end
        // are hidden by RefreshList, and `at` would throw for such an index.
        list.cards[i].button->OnClick([this, i] { ShowDetail(*Filtered().at(page * kPageSize + i), false); });
    }
    BindDetail();
}

void TechniqueGrowthPopup::BindDetail() {
    const TechniqueDetailView& detail = view.detail;
    // ShowDetail leaves the filter and page alone, so going back returns to the same place in the
    // list.
    detail.back->OnClick([this] { ShowList(filter, page); });
    detail.rules->OnClick([this] { ShowDetail(*shown, !showRules); });
    detail.breakthrough.button->OnClick([this] { Grow(Techniques::TryBreakthrough); });
    detail.upgrade.button->OnClick([this] {
        // The level is read after TryUpgrade, so the message names the level just reached. A
        // refusal is passed on unchanged with its own reason.
        Grow([this](GameState& state, std::string_view id) {
            const Outcome raised = Techniques::TryUpgrade(state, id);
            return raised ? Success(fmt::format("「{}」提升至{}级", shown->name, Techniques::Level(state, id)))
                          : raised;
        });
    });
    const auto bindChoice = [this](const TechniqueDetailView::Step& step, auto choose, std::string_view letter) {
        // The rule and letter are copied because they are parameters of bindChoice and end with
        // it. The inner lambda may capture by reference, as Grow uses it during the click.
        step.button->OnClick([this, choose, letter] {
            Grow([&](GameState& state, std::string_view id) { return choose(state, id, letter); });
        });
    };
    bindChoice(detail.branchA, Techniques::TryChooseBranch, "A");
    bindChoice(detail.branchB, Techniques::TryChooseBranch, "B");
    bindChoice(detail.advancedA, Techniques::TryChooseAdvancedBranch, "A");
    bindChoice(detail.advancedB, Techniques::TryChooseAdvancedBranch, "B");
}

std::vector<const SkillConfig*> TechniqueGrowthPopup::Filtered() const {
    auto skills = TechniqueLoadoutService::Learned(Game::State(), Game::Configs());
    std::erase_if(skills, [this](const SkillConfig* skill) { return !Techniques::MatchesFilter(skill->id, filter); });
    return skills;
}

// Clearing `shown` before Refresh is what brings the list page back. The page number may be too
// high or too low here, since Refresh corrects it.
void TechniqueGrowthPopup::ShowList(int category, int listPage) {
    shown = nullptr;
    filter = category;
    page = listPage;
    Refresh();
    view.list.scroll->ScrollToTop();
}

void TechniqueGrowthPopup::ShowDetail(const SkillConfig& skill, bool withRules) {
    shown = &skill;
    showRules = withRules;
    Refresh();
    view.detail.detail.scroll->ScrollToTop();
}

void TechniqueGrowthPopup::Refresh() {
    view.list.page->SetActive(shown == nullptr);
    view.detail.page->SetActive(shown != nullptr);
    shown ? RefreshDetail() : RefreshList();
}

// The filtered list may have changed since the last drawing, so the page is clamped before the
// pager and the cards use it. With 11 techniques, page 1 fills cards 0 to 2 from indices 8 to 10
// and hides the other five.
void TechniqueGrowthPopup::RefreshList() {
    const auto skills = Filtered();
    const int pageCount = kit::PageCount(Count(skills), kPageSize);
    page = Clamp(page, 0, pageCount - 1);
    view.title->SetText("功法提升");
    kit::SelectOnly(view.list.categoryButtons, filter);
    view.list.pager.Show(page, pageCount);
    view.list.empty->SetActive(skills.empty());
    for (int i = 0; i < kPageSize; ++i) {
        const auto& card = view.list.cards[i];
        const int index = page * kPageSize + i;
        card.button->SetActive(InRange(skills, index));
        if (!InRange(skills, index)) continue;
        const SkillConfig& skill = *skills[index];
        const int level = Techniques::Level(Game::State(), skill.id);
        card.icon->SetSprite(ItemIconService::Skill(skill.id));
        card.label->SetText(
            fmt::format("{} · {}级\n{}", skill.name, level, Colored(Techniques::RoleTags(skill.id), kit::kMist)));
        card.level.Show(level, Techniques::LevelCap(Game::State()));
    }
}

// Needs `shown` to be set, which Refresh checks first. The showcase quality comes from integer
// division: levels 1 to 20 give 1, level 21 gives 2 and level 100 gives 5. The A and B steps of a
// choice write to one cost text, so the B call has the last word, with the same cost.
void TechniqueGrowthPopup::RefreshDetail() const {
    using namespace TechniquePanelTexts;
    const GameState& state = Game::State();
    const TechniqueDetailView& detail = view.detail;
    const std::string& id = shown->id;
    const int level = Techniques::Level(state, id);
    const int cap = Techniques::LevelCap(state);
    view.title->SetText(shown->name + " · " + Techniques::StageName(level));
    // The light takes on a finer quality with every twenty levels.
    detail.showcase->Show(ItemIconService::Skill(id), 1 + (level - 1) / 20);
    detail.level.Show(level, cap, fmt::format("{} / {}", level, cap));
    detail.detail.text->SetText(showRules ? Techniques::GrowthRules(state, *shown)
                                          : Techniques::GrowthSummary(state, *shown));
    detail.rules->SetLabel(showRules ? "返回简表" : "完整效果");
    ShowStep(detail.upgrade, Upgrade(state, id));
    ShowStep(detail.breakthrough, Breakthrough(state, id));
    ShowStep(detail.branchA, Branch(state, id, "A"));
    ShowStep(detail.branchB, Branch(state, id, "B"));
    ShowStep(detail.advancedA, AdvancedBranch(state, id, "A"));
    ShowStep(detail.advancedB, AdvancedBranch(state, id, "B"));
}

// Call it only from the detail page, where `shown` is not null. The showcase flashes only if the
// rule succeeds.
void TechniqueGrowthPopup::Grow(const std::function<Outcome(GameState&, std::string_view)>& rule) {
    if (Game::Act([&](GameState& state) { return rule(state, shown->id); })) view.detail.showcase->Flash();
}
