/*
 * Shows one popup for two kinds of people: a member of the sect or a candidate for recruitment.
 * OpenMember and OpenCandidate record who is meant, the first through the sect's selected member
 * and the second through candidateId; neither writes any text. Refresh looks that person up again
 * in the current state and fills the same cards through ShowMember or ShowCandidate, or hides the
 * popup when nobody is found. A non-empty candidateId takes precedence over the selected member.
 */
#include "sect/screens/sect_member_detail_popup.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/screens/sect_disciple_life_panel.h"
#include "sect/screens/sect_disciple_portraits.h"
#include "sect/screens/sect_member_card_view.h"
#include "sect/screens/sect_training_popup.h"

using namespace SectScreen;

namespace {

Text& TextCard(Node& card, std::string_view textName) {
    return kit::Body(kit::DarkCard(card).AddChild(textName).Fill(Insets::Symmetric(28, 14)), "", Align::Left)
        .SetColor(kit::kIvory);
}

std::string ListOr(const std::vector<std::string>& names, const char* none) {
    return names.empty() ? none : Join(names, "、");
}

// Null stands for someone who is not a disciple and gives one fixed line. A disciple's path marks
// are turned into names, and the experience is set against what the present level needs.
std::string GrowthText(const SectDiscipleState* disciple) {
    if (!disciple) return "养成　沿用个人灵契";
    std::vector<std::string> paths;
    for (const auto& mark : disciple->pathMarks) paths.push_back(SectTrainingService::PathName(mark));
    return fmt::format("资质 {}　潜力 {}　经验 {}/{}\n专长 {}　道途 {}", disciple->aptitude, disciple->potential,
                       disciple->exp, SectService::ExpNeeded(disciple->level, Configs()), disciple->specialtyLevel,
                       ListOr(paths, "未选择"));
}

// Lists the buildings where the member holds an office, each name once even if several offices
// share it. Offices whose building has no config are skipped, and with no names left the member's
// location is shown under a different heading.
std::string OfficeText(const SectMemberView& member) {
    std::vector<std::string> names;
    for (const auto& office : Sect().assignments) {
        const SectBuildingConfig* building = Configs().Building(office.buildingId);
        if (building && office.Holds(member.kind, member.id) && !Has(names, building->name))
            names.push_back(building->name);
    }
    return names.empty() ? "<color=#D69B16>所在</color>　" + member.location
                         : "<color=#D69B16>任职</color>　" + Join(names, "、");
}

/// An estimate from power; the battle unit is built otherwise.
std::string CombatAttributeText(int64_t power) {
    // The divisions drop the remainder: power 1500 gives 12000, 500, 300 and 42. Below 35 the
    // speed would come out as 0, so it is raised to 1.
    return fmt::format("战斗属性\n气血 {}　攻击 {}\n防御 {}　速度 {}", power * 8, power / 3, power / 5,
                       std::max<int64_t>(1, power / 35));
}

}  // namespace

SectMemberDetailPopup& SectMemberDetailPopup::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("MemberDetailPopup");
    const auto window = kit::Window(root, "门人详情", {960, 1200});
    Node& card = *window.card;
    SectMemberDetailPopup& self = root.Add<SectMemberDetailPopup>();
    self.portrait = kit::Icon(card.AddChild("Portrait").Place(0.06f, 0.54f, 0.4f, 0.92f));
    self.identity = TextCard(card.AddChild("IdentityCard").Place(0.42f, 0.75f, 0.94f, 0.92f), "MemberDetail");
    self.combat = TextCard(card.AddChild("CombatCard").Place(0.42f, 0.54f, 0.94f, 0.74f), "Combat");
    self.status = TextCard(card.AddChild("StatusCard").Place(0.06f, 0.3f, 0.94f, 0.525f), "Status");
    self.position = TextCard(card.AddChild("PositionCard").Place(0.06f, 0.18f, 0.94f, 0.285f), "Assignment");
    self.train = kit::PrimaryButton(card.AddChild("Train").Place(0.08f, 0.065f, 0.47f, 0.155f));
    self.life = kit::SecondaryButton(card.AddChild("DiscipleLife").Place(0.53f, 0.065f, 0.92f, 0.155f));
    // The id is read at the click, not when the button is built. It matches the member on view
    // because Refresh looks up the same selection, and the button is hidden for a candidate.
    self.life->OnClick([] { Find<SectDiscipleLifePanel>().Show(Sect().selectedMemberId); });
    self.train->OnClick([] { kit::Open(Find<SectTrainingPopup>()); });
    window.close->OnClick([&self] { self.SetActive(false); });
    return self;
}

void SectMemberDetailPopup::OpenMember(const std::string& kind, const std::string& id) {
    // Refresh would go on showing the earlier candidate if this id were left in place.
    candidateId.clear();
    Outcome chosen;
    Game::Change(
        [&](GameState& state) { chosen = SectService::SelectMember(state, Game::Configs(), Configs(), kind, id); },
        false);
    // A refused selection shows its reason and does not open the popup.
    if (chosen) return kit::Open(GetNode());
    ShowMessage(chosen.message);
}

void SectMemberDetailPopup::OpenCandidate(int index) {
    const SectDiscipleState* candidate = At(Sect().recruitCandidates, index);
    if (!candidate) return;
    // The id is kept instead of the index because the candidate list can change while the popup is
    // open, and the same index could then mean someone else.
    candidateId = candidate->id;
    kit::Open(GetNode());
}

void SectMemberDetailPopup::Refresh() {
    // A candidate who was recruited or replaced takes the popup away rather than showing the next one.
    if (!candidateId.empty()) {
        // A candidate who is gone falls through to the hiding below and never to the member
        // branch, since that one needs an empty candidateId.
        if (const auto* candidate = FindBy(Sect().recruitCandidates, &SectDiscipleState::id, candidateId))
            return ShowCandidate(*candidate);
    } else if (const auto member = SectService::Member(Game::State(), Game::Configs(), Configs(),
                                                       Sect().selectedMemberKind, Sect().selectedMemberId)) {
        return ShowMember(*member);
    }
    SetActive(false);
}

void SectMemberDetailPopup::ShowMember(const SectMemberView& member) {
    // Stays null for the player and for fellows. That one pointer decides the growth line, the
    // status effects and whether the two buttons appear.
    const auto* disciple = member.kind == SectMemberKind::kDisciple ? Sect().Disciple(member.id) : nullptr;
    portrait->SetSprite(SectMemberCardView::Portrait(member));
    identity->SetText(fmt::format("<color=#{}>{}</color>\n{} · {} · Lv.{}\n特长　{}",
                                  SectMemberCardView::QualityHex(member.detail), member.name, member.detail,
                                  member.type, member.level, member.trait));
    combat->SetText(
        fmt::format("<color=#D69B16>战力　{}</color>\n{}", member.power, CombatAttributeText(member.power)));
    status->SetText(fmt::format("{}\n事务疲劳 {}　战斗疲劳 {}\n伤势 {}{}", GrowthText(disciple),
                                member.transactionFatigue, member.combatFatigue,
                                member.combatInjuryTurns > 0 ? fmt::format("{}回合", member.combatInjuryTurns) : "无",
                                disciple ? "　状态 " + ListOr(disciple->statusEffects, "正常") : ""));
    position->SetText(OfficeText(member));
    train->SetActive(disciple != nullptr);
    life->SetActive(disciple != nullptr);
    // Zero already counts as a warning turn; a negative value means there is none.
    life->SetLabel(disciple && disciple->departureWarningTurn >= 0 ? "去意 · 待处理" : "弟子近况");
    train->SetLabel(disciple && SectTrainingService::PendingPathChoice(*disciple) ? "选择道途" : "修行成长");
}

void SectMemberDetailPopup::ShowCandidate(const SectDiscipleState& candidate) {
    portrait->SetSprite(SectDisciplePortraits::Load(candidate.id, candidate.name));
    identity->SetText(fmt::format("<color=#{}>{}</color>\n{} · {}灵根 · Lv.{}\n特长　{}",
                                  SectMemberCardView::QualityHex(candidate.quality), candidate.name, candidate.quality,
                                  candidate.spiritRoot, candidate.level, candidate.trait));
    combat->SetText(fmt::format("<color=#D69B16>战力　{}</color>\n资质　{}\n潜力　{}\n培养等级上限　{}",
                                candidate.power, candidate.aptitude, candidate.potential,
                                SectService::QualityLevelCap(candidate.quality)));
    // The minimum of 1500 is part of the text and is not read from the configs, so a change to
    // that rule has to be repeated here.
    status->SetText(fmt::format("忠诚　{}\n状态　{}\n新弟子战力最低1500，成长取决于资质、潜力与品质。",
                                candidate.loyalty, ListOr(candidate.statusEffects, "正常")));
    // The card that lists a member's offices carries the price and the unmet requirement for a
    // candidate.
    const auto cost = SectService::RecruitmentCost(Sect(), candidate.quality);
    position->SetText(fmt::format("灵资 {} / 灵粮 {}　{}", cost.funds, cost.supplies,
                                  SectService::RecruitmentRequirement(Sect(), candidate.quality)));
    // Both buttons act on the sect's selected member, who is not this candidate, so they are
    // hidden.
    train->SetActive(false);
    life->SetActive(false);
}
