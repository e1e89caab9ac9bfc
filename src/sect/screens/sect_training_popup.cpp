/*
 * Draws the selected disciple's growth and lets the player start a training plan or, when a path
 * choice is pending, pick one of two paths. Build makes both sets of cards once, in the same area
 * of the window, and Refresh shows one set and hides the other. The disciple is looked up afresh
 * at each redraw and each path click, so no pointer to it outlives a call. Clicks on the cards
 * change the game through Mutate, and the rule services settle the outcome.
 */
#include "sect/screens/sect_training_popup.h"

#include "base/lists.h"
#include "sect/rules/sect_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/world/sect_battle_encounters.h"
#include "ui/kit/theme.h"

using namespace SectScreen;
using namespace SectTrainingService;
using SectMemberKind::kDisciple;

namespace {

// Null when the selected member is not a disciple, so callers must test the result before use.
const SectDiscipleState* Trainee() {
    return Sect().selectedMemberKind == kDisciple ? Sect().Disciple(Sect().selectedMemberId) : nullptr;
}

Button& ChoiceCard(Node& card, std::string_view name, int index) {
    // Cards stack downwards, 0.23 of the parent high with a gap of 0.01: index 0 spans 0.54 to
    // 0.77, index 1 0.30 to 0.53 and index 2 0.06 to 0.29.
    const float top = 0.77f - 0.24f * static_cast<float>(index);
    Node& choice = kit::Card(card.AddChild(fmt::format("{}{}", name, index)).Place(0.06f, top - 0.23f, 0.94f, top));
    kit::Icon(choice.AddChild("Icon").Place(0.03f, 0.2f, 0.17f, 0.8f), "Icons/cultivation");
    kit::Body(choice.AddChild("Label").Place(0.19f, 0.06f, 0.97f, 0.94f), "", Align::Left);
    return choice.Add<Button>();
}

// The first case that holds wins, so a blocked turn hides a pending path, and a pending path hides
// a running plan.
std::string StatusLine(const SectDiscipleState& disciple, bool blocked, const Outcome& free) {
    if (blocked) return "开启回合并完成战斗处置后可培养";
    if (PendingPathChoice(disciple)) return "待选道途，无需卸任；经验暂存";
    if (const auto* plan = ActivePlan(Sect(), disciple.id))
        return fmt::format("{}中 · 剩余{}回合", PlanName(plan->planId), plan->remainingTurns);
    return free ? "集中修行更快；随职也可成长" : free.message + " · 集中修行需空闲";
}

void ChooseTrainingPath(int index) {
    const SectDiscipleState* disciple = Trainee();
    if (!disciple) return;
    // The id and path are captured by value, so the change does not lean on a pointer into the
    // state it is altering.
    Mutate([id = disciple->id, path = PathOffers(*disciple)[index]](GameState& state) {
        return ChoosePath(state.sect, Configs(), id, path);
    });
}

}  // namespace

SectTrainingPopup& SectTrainingPopup::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("SectTrainingPopup");
    const auto window = kit::Window(root, "修行成长", {980, 1260});
    Node& card = *window.card;
    SectTrainingPopup& self = root.Add<SectTrainingPopup>();
    self.summary = kit::Body(card.AddChild("Summary").Place(0.07f, 0.78f, 0.93f, 0.92f), "", Align::Center);
    // The hint lies where a third card would be, which is free while just two path cards are
    // shown.
    self.pathHint = card.AddChild("PathHint").Place(0.07f, 0.1f, 0.93f, 0.25f);
    kit::Caption(*self.pathHint, "选定一条道途后方可继续成长", Align::Center);
    for (int i = 0; i < Count(PlanIds); ++i) {
        self.plans.emplace_back(ChoiceCard(card, "Plan", i))->OnClick([i] {
            Mutate([i](GameState& state) { return StartSelected(state, Game::Configs(), Configs(), PlanIds[i]); });
        });
    }
    for (int i = 0; i < 2; ++i)
        self.paths.emplace_back(ChoiceCard(card, "Path", i))->OnClick([i] { ChooseTrainingPath(i); });
    window.close->OnClick([&self] { self.SetActive(false); });
    return self;
}

void SectTrainingPopup::Refresh() {
    const SectDiscipleState* disciple = Trainee();
    if (!disciple) {
        summary->SetText("请选择一名宗门弟子。");
        return;
    }
    const bool blocked = !Sect().turnInProgress || SectBattleService::HasPendingDecision(Sect());
    const bool choosing = PendingPathChoice(*disciple);
    const Outcome free = SectService::IsAvailableFor(Sect(), kDisciple, disciple->id);
    const int cap = SectService::QualityLevelCap(disciple->quality);
    summary->SetText(fmt::format("{}　Lv.{}/{}　战力 {}\n经验 {}/{}　专长 {}\n{}", disciple->name, disciple->level, cap,
                                 disciple->power, disciple->exp, SectService::ExpNeeded(disciple->level, Configs()),
                                 disciple->specialtyLevel, StatusLine(*disciple, blocked, free)));
    // mayStart gathers the conditions that concern the disciple; RefreshPlans adds the cost of
    // each plan. A disciple whose level equals the cap cannot start one.
    RefreshPlans(*disciple, free && !blocked && !SectService::IsInjured(Sect(), kDisciple, disciple->id) &&
                                disciple->fatigue < kExhaustedFatigue && disciple->level < cap);
    pathHint->SetActive(choosing);
    const auto offers = PathOffers(*disciple);
    for (int i = 0; i < Count(paths); ++i) {
        paths[i]->SetActive(choosing);
        paths[i]->SetLabel(PathName(offers[i]) + "\n" + PathDescription(offers[i]));
        // Being busy does not close this choice, unlike the plans: a disciple who holds a post may
        // still pick a path.
        paths[i]->SetInteractable(!blocked && !SectService::IsOnLeave(Sect(), kDisciple, disciple->id));
    }
}

void SectTrainingPopup::RefreshPlans(const SectDiscipleState& disciple, bool mayStart) {
    const SectState& sect = Sect();
    for (int i = 0; i < Count(plans); ++i) {
        const PlanView plan = Plan(Game::State(), Game::Configs(), Configs(), &disciple, PlanIds[i]);
        plans[i]->SetActive(!PendingPathChoice(disciple));
        plans[i]->SetLabel(
            fmt::format("{}　{}回合\n{}\n预计经验 {}（开始时锁定）\n{}　{}{}", Colored(plan.name, kit::kGoldInk),
                        plan.turns, plan.description, plan.exp, CostText("灵资", sect.funds, plan.funds),
                        CostText("灵粮", sect.supplies, plan.supplies),
                        plan.materials > 0 ? "　" + CostText("灵材", sect.materials, plan.materials) : ""));
        plans[i]->SetInteractable(mayStart && sect.funds >= plan.funds && sect.supplies >= plan.supplies &&
                                  sect.materials >= plan.materials);
    }
}
