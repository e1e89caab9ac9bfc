/*
 * Shows the policy in force and opens a popup with one row per configured policy. StatusOf turns
 * the state of the turn into a label, a hint and one flag, and Refresh applies that flag to the
 * card's button and to every row alike. A choice runs through Mutate, and the popup closes only if
 * the rule accepts it.
 */
#include "sect/screens/sect_policy_card.h"

#include "sect/rules/sect_policy_service.h"
#include "sect/world/sect_battle_encounters.h"

using namespace SectScreen;

namespace {

struct PolicyStatus {
    const char* label;
    const char* hint;
    bool canChoose = false;
};

// The flag counts only together with its turn: a choice made in turn 3 no longer holds in turn 4,
// even if the flag is still set.
bool ChosenThisTurn(const SectState& sect) {
    return sect.policyChosenThisTurn && sect.policyChoiceTurn == sect.turnNumber;
}

// The order decides which reason the player reads: a turn not yet begun comes before a choice
// already made, and that before a pending battle. The first three results leave canChoose at its
// default, false.
PolicyStatus StatusOf(const SectState& sect) {
    if (!sect.turnInProgress) return {"请先开启回合", "开启回合后可免费选择一次"};
    if (ChosenThisTurn(sect)) return {"本回合已选定", "本回合已选择，不可更改"};
    if (SectBattleService::HasPendingDecision(sect)) return {"战事处理中", "请先完成战斗及战后处置"};
    return {"选择令策", "本回合可免费选择一次", true};
}

}  // namespace

SectPolicyCard& SectPolicyCard::Build(Node& card, Node& sectRoot) {
    SectPolicyCard& self = kit::Panel(card).Add<SectPolicyCard>();
    self.current = kit::Heading(card.AddChild("CurrentPolicy").Place(0.06f, 0.48f, 0.64f, 0.85f));
    self.hint = kit::Caption(card.AddChild("PolicyState").Place(0.06f, 0.16f, 0.64f, 0.48f));
    self.choose = kit::SecondaryButton(card.AddChild("ChoosePolicy").Place(0.66f, 0.25f, 0.95f, 0.75f));
    self.choose->OnClick([&self] { kit::Open(*self.popup); });

    self.popup = sectRoot.AddChild("SectPolicyPopup");
    const auto window = kit::Window(*self.popup, "宗门令策", {980, 1400});
    window.close->OnClick([&self] { self.popup->SetActive(false); });
    Node& scroll = window.card->AddChild("PolicyScroll").Fill(kit::kWindowInsets);
    kit::ScrollColumn(scroll);
    // The ids are listed in display order, and one without a config is skipped. Rows are numbered
    // by the choices stored so far, so without "expedition" the "farming" row becomes PolicyCard1
    // and no gap appears.
    for (const char* id : {"balanced", "expedition", "farming", "guard"}) {
        const SectPolicyConfig* policy = Configs().Policy(id);
        if (!policy) continue;
        Node& row = scroll.FindDeep("Content")->AddChild(fmt::format("PolicyCard{}", self.choices.size()));
        self.BuildChoice(row.SetHeight(290), *policy);
    }
    return self;
}

void SectPolicyCard::BuildChoice(Node& row, const SectPolicyConfig& policy) {
    kit::Card(row);
    kit::Heading(row.AddChild("Name").Place(0.04f, 0.7f, 0.36f, 0.94f), policy.name);
    kit::Caption(row.AddChild("Cost").Place(0.37f, 0.7f, 0.73f, 0.94f), "每回合免费选择一次");
    // The plus in the format always prints a sign: 10 reads as +10%, -5 as -5% and 0 as +0%.
    kit::Body(row.AddChild("Effect").Place(0.04f, 0.06f, 0.96f, 0.66f),
              fmt::format("{}\n战斗攻击 {:+}%　防守 {:+}%\n产出取舍：灵资 {:+}%　灵材 {:+}%　灵粮 {:+}%",
                          policy.description, policy.battleAttackPercent, policy.battleDefensePercent,
                          policy.fundsIncomePercent, policy.materialsIncomePercent, policy.suppliesIncomePercent));
    Button& choose = kit::SmallButton(row.AddChild("Choose").Place(0.75f, 0.68f, 0.96f, 0.94f), "选择");
    // The handler keeps its own copy of the id, so it does not depend on the config reference
    // later.
    choose.OnClick([this, id = policy.id] {
        if (Mutate([&](GameState& state) { return SectPolicyService::Choose(state.sect, Configs(), id); }))
            popup->SetActive(false);
    });
    choices.push_back({policy.id, row, choose});
    kit::SelectionFrame(row);
}

void SectPolicyCard::Refresh() {
    const SectPolicyConfig& policy = SectPolicyService::CurrentPolicy(Sect(), Configs());
    const PolicyStatus status = StatusOf(Sect());
    current->SetText("当前令策：" + policy.name);
    hint->SetText(status.hint);
    // Once the turn's choice is made the button disappears and the hint alone gives the reason.
    choose->SetActive(!ChosenThisTurn(Sect()));
    choose->SetInteractable(status.canChoose);
    choose->SetLabel(status.label);
    for (const Choice& choice : choices) {
        kit::SetSelected(*choice.row, choice.id == policy.id);
        choice.choose->SetInteractable(status.canChoose);
    }
}
