/*
 * Combines the sect's roster with the recruitment of new disciples. The upper panel pages through
 * members by category, and a click on a card opens the detail popup. The lower panel has three
 * fixed seats, which are built once and refilled by RefreshCandidate from the candidate list.
 * Buttons change the sect through Mutate, while Show changes just the category and page kept here.
 * Refresh redraws both panels from the current state, so nothing about a member or candidate is
 * stored in the page.
 */
#include "sect/screens/sect_members_page.h"

#include "base/lists.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_service.h"
#include "sect/screens/sect_disciple_portraits.h"
#include "sect/screens/sect_member_detail_popup.h"

using namespace SectScreen;

namespace {

constexpr int kCandidateCount = 3;

/// What stands in the way, as a button's label; empty when nothing does.
std::string_view RecruitObstacle(const SectState& sect, const SectDiscipleState& candidate) {
    // The first obstacle found becomes the label, so the order matters: a full sect that also
    // lacks funds reads 名额已满, not 资源不足.
    if (Count(sect.disciples) >= SectService::DiscipleCap(sect, Configs())) return "名额已满";
    if (!sect.turnInProgress) return "未开回合";
    // The requirement text is empty once it is met; here it is just tested, and the detail popup
    // shows its wording.
    if (!SectService::RecruitmentRequirement(sect, candidate.quality).empty()) return "山门未达标";
    const auto cost = SectService::RecruitmentCost(sect, candidate.quality);
    // Holding exactly the cost is enough, and being short of either resource blocks the
    // recruitment.
    return sect.funds < cost.funds || sect.supplies < cost.supplies ? "资源不足" : "";
}

void OpenMemberDetail(const std::string& kind, const std::string& id) {
    Find<SectMemberDetailPopup>().OpenMember(kind, id);
}

}  // namespace

SectMembersPage& SectMembersPage::Build(Node& page) {
    SectMembersPage& self = page.Add<SectMembersPage>();
    Node& roster = kit::Panel(page.AddChild("MemberRoster").Place(0.02f, 0.38f, 0.98f, 0.995f));
    self.categories =
        kit::TabRow(roster, {"全部", "灵契", "弟子"}, {.left = 52, .right = 52, .top = 24}, "MemberCategory");
    self.cards = SectMemberCardView::BuildPage(roster, "RosterCard", 0.13f, 0.84f);
    self.emptyNotice = roster.AddChild("Empty").Place(0.1f, 0.2f, 0.9f, 0.8f);
    kit::EmptyState(*self.emptyNotice, "Art/SectRelease/nav_members", "暂无门人");
    self.pager = kit::PagerRow(roster.AddChild("Pager").Place(0.2f, 0.03f, 0.8f, 0.13f), 340);
    self.pager.previous->OnClick([&self] { self.Show(self.category, self.page - 1); });
    // The page may run one past the last, as Refresh clamps it before any card is bound.
    self.pager.next->OnClick([&self] { self.Show(self.category, self.page + 1); });
    for (int i = 0; i < Count(self.categories); ++i) self.categories[i]->OnClick([&self, i] { self.Show(i, 0); });

    Node& panel = kit::Panel(page.AddChild("Recruitment").Place(0.02f, 0.005f, 0.98f, 0.375f));
    self.recruitSummaryText =
        kit::Label(panel.AddChild("Summary").Place(0.05f, 0.79f, 0.77f, 0.95f), "", 30, kit::kInk, Align::Left);
    kit::SmallButton(panel.AddChild("Refresh").Place(0.79f, 0.79f, 0.96f, 0.95f), "刷新").OnClick([] {
        Mutate([](GameState& state) { return SectService::RefreshCandidates(state.sect, Configs()); });
    });
    // Built in index order, because RefreshCandidate finds a seat's parts by the same index.
    for (int i = 0; i < kCandidateCount; ++i) self.BuildCandidate(panel, i);
    return self;
}

void SectMembersPage::BuildCandidate(Node& panel, int index) {
    // A seat is 0.303 wide with a gap of 0.01: index 2 runs from 0.661 to 0.964.
    const float x = 0.035f + 0.313f * static_cast<float>(index);
    Node& card = kit::DarkCard(panel.AddChild(fmt::format("Candidate{}", index)).Place(x, 0.06f, x + 0.303f, 0.77f));
    const Candidate& parts = candidates.emplace_back(
        Candidate{kit::Icon(card.AddChild("PortraitPlaceholder").Place(0.04f, 0.32f, 0.38f, 0.95f)),
                  kit::Label(card.AddChild("Info").Place(0.39f, 0.56f, 0.98f, 0.95f), "", 24, kit::kIvory),
                  kit::Label(card.AddChild("Cost").Place(0.39f, 0.31f, 0.98f, 0.55f), "", 24, kit::kPaleGold),
                  kit::SmallButton(card.AddChild("Recruit").Place(0.41f, 0.06f, 0.97f, 0.29f)),
                  kit::SmallButton(card.AddChild("CandidateDetail").Place(0.03f, 0.06f, 0.4f, 0.29f), "详情")});
    // The handlers capture the index and not the reference to the parts, so they do not depend on
    // where the container keeps its elements. The index is resolved at the click, against whoever
    // sits there then.
    parts.detail->OnClick([index] { Find<SectMemberDetailPopup>().OpenCandidate(index); });
    parts.recruit->OnClick([index] {
        Mutate([&](GameState& state) { return SectService::Recruit(state.sect, Configs(), index); },
               SectGuideService::kRecruit);
    });
}

void SectMembersPage::Show(int newCategory, int newPage) {
    category = newCategory;
    page = newPage;
    Refresh();
}

void SectMembersPage::Refresh() {
    const auto members = SectMemberCardView::MembersOf(category);
    const int pageCount = kit::PageCount(Count(members), Count(cards));
    // A list that shrank since the last refresh can leave the page past its end; the clamp moves
    // it to the last one left. It needs a page count of at least 1.
    page = std::clamp(page, 0, pageCount - 1);
    // Card 2 on page 1 takes member 10 when a page has eight cards. Past the end of the list Bind
    // gets null and hides the card.
    for (int i = 0; i < Count(cards); ++i)
        cards[i]->Bind(At(members, page * Count(cards) + i), false, OpenMemberDetail, true);
    emptyNotice->SetActive(members.empty());
    kit::SelectOnly(categories, category);
    pager.Show(page, pageCount);
    // Replaces the pager's own label with one that includes the number of members, so it follows
    // Show. The page counts from 0 and is shown from 1.
    pager.label->SetText(fmt::format("门人 {}名　{}/{}", members.size(), page + 1, pageCount));
    recruitSummaryText->SetText(fmt::format("山门名册　弟子{}/{}　刷新消耗灵资{}", Sect().disciples.size(),
                                            SectService::DiscipleCap(Sect(), Configs()),
                                            SectService::CandidateRefreshCost(Configs())));
    for (int i = 0; i < kCandidateCount; ++i) RefreshCandidate(i);
}

void SectMembersPage::RefreshCandidate(int index) {
    const Candidate& row = candidates[index];
    // Null when there are fewer candidates than seats. The seat is then still drawn, as an empty
    // one.
    const SectDiscipleState* candidate = At(Sect().recruitCandidates, index);
    // An empty seat has nobody to describe, so its detail button disappears while the recruit
    // button stays as a notice.
    row.detail->SetActive(candidate != nullptr);
    // An empty seat shows a faint gathering of disciples above its text and button, in the middle of the card.
    row.portrait->SetAlpha(candidate ? 1.f : 0.4f)
        .GetNode()
        .Place(candidate ? 0.04f : 0.3f, candidate ? 0.32f : 0.58f, candidate ? 0.38f : 0.7f, 0.95f);
    // Both layouts are set on each refresh, since the same nodes serve a seat that fills or
    // empties. An empty seat has its text across the card and its button centred, from 0.22 to
    // 0.78.
    row.text->GetNode().Place(candidate ? 0.39f : 0.02f, candidate ? 0.56f : 0.31f, 0.98f, candidate ? 0.95f : 0.56f);
    row.recruit->GetNode().Place(candidate ? 0.41f : 0.22f, 0.06f, candidate ? 0.97f : 0.78f, 0.29f);
    if (!candidate) {
        row.portrait->SetPicture(kit::Picture("Art/SectRelease/nav_members"));
        row.text->SetText("该席位暂无求道者");
        row.cost->SetText("");
        row.recruit->SetLabel("等待刷新");
        row.recruit->SetInteractable(false);
        // Everything below reads the candidate and must not run for an empty seat.
        return;
    }
    // Passing the name as well as the id gives the same face here as in the detail popup.
    row.portrait->SetSprite(SectDisciplePortraits::Load(candidate->id, candidate->name));
    row.text->SetText(fmt::format("<color=#{}>{}</color>\n{} · {}灵根\n战力 {}",
                                  SectMemberCardView::QualityHex(candidate->quality), candidate->name,
                                  candidate->quality, candidate->spiritRoot, candidate->power));
    const auto cost = SectService::RecruitmentCost(Sect(), candidate->quality);
    row.cost->SetText(fmt::format("灵资 {}\n灵粮 {}", cost.funds, cost.supplies));
    const std::string_view obstacle = RecruitObstacle(Sect(), *candidate);
    row.recruit->SetLabel(obstacle.empty() ? "招募" : obstacle);
    // Set in both directions, so that a button disabled for an empty seat or an obstacle works
    // again once nothing stands in the way.
    row.recruit->SetInteractable(obstacle.empty());
}
