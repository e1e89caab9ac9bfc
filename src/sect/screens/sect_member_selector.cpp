/*
 * Lets a page ask for one free member and get the answer through a callback. Open stores the
 * request and shows the first page of everyone; the tabs and the pager go through Show, which sets
 * category and page and refreshes. Refresh rebuilds the list from the current state each time, so
 * members who became busy or injured drop out. A click on a card ends in ChooseMember, which
 * closes the popup and answers the request.
 */
#include "sect/screens/sect_member_selector.h"

#include "base/lists.h"
#include "sect/rules/sect_service.h"

using SectScreen::Configs;
using SectScreen::Sect;

SectMemberSelector& SectMemberSelector::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("MemberSelector");
    const auto window = kit::Window(root, "", {1000, 1240});
    Node& card = *window.card;
    SectMemberSelector& self = root.Add<SectMemberSelector>();
    self.title = window.title;
    self.categories = kit::TabRow(card, {"全部", "灵契", "弟子"}, {.left = 52, .right = 52, .top = 92}, "Category");
    self.cards = SectMemberCardView::BuildPage(card, "Card", 0.22f, 0.83f);
    self.empty = card.AddChild("Empty").Place(0.06f, 0.22f, 0.94f, 0.83f);
    self.emptyMessage = kit::EmptyState(*self.empty, "Art/SectRelease/nav_members", "");
    self.hint = kit::Label(card.AddChild("Hint").Place(0.06f, 0.135f, 0.94f, 0.215f), "", 28, kit::kFadedInk);
    self.pager = kit::PagerRow(card.AddChild("Pager").Place(0.25f, 0.055f, 0.75f, 0.125f));

    window.close->OnClick([&self] { self.SetActive(false); });
    // Page -1 may be asked for here; Refresh clamps it back to 0.
    self.pager.previous->OnClick([&self] { self.Show(self.category, self.page - 1); });
    self.pager.next->OnClick([&self] { self.Show(self.category, self.page + 1); });
    for (int i = 0; i < Count(self.categories); ++i) self.categories[i]->OnClick([&self, i] { self.Show(i, 0); });
    return self;
}

void SectMemberSelector::Open(Request value) {
    // Stored before Show, because the refresh inside it already reads the title, hint and mission.
    request = std::move(value);
    Show(0, 0);
    kit::Open(GetNode());
}

void SectMemberSelector::Show(int newCategory, int newPage) {
    category = newCategory;
    page = newPage;
    Refresh();
}

std::vector<SectMemberView> SectMemberSelector::FreeMembers() const {
    auto members = SectMemberCardView::MembersOf(category);
    // The leader is put first, and only under the tab for everyone. The filter below comes
    // afterwards, so an injured or busy leader is dropped like anybody else.
    if (request.offersLeader && category == 0) {
        if (auto leader = SectService::Member(Game::State(), Game::Configs(), Configs(), "player", "player"))
            members.insert(members.begin(), *leader);
    }
    std::erase_if(members, [](const SectMemberView& member) {
        return member.injured || !SectService::IsAvailableFor(Sect(), member.kind, member.id);
    });
    return members;
}

void SectMemberSelector::Refresh() {
    const auto members = FreeMembers();
    const int pageCount = kit::PageCount(Count(members), Count(cards));
    // Relies on a page count of at least 1 even for an empty list, since std::clamp needs its
    // bounds in order.
    page = std::clamp(page, 0, pageCount - 1);
    for (int i = 0; i < Count(cards); ++i) {
        const SectMemberView* member = At(members, page * Count(cards) + i);
        const bool selected =
            member && member->kind == Sect().selectedMemberKind && member->id == Sect().selectedMemberId;
        cards[i]->Bind(member, selected, std::bind_front(&SectMemberSelector::ChooseMember, this), !request.mission);
        // The chance must be written after Bind, which fills the same text with the level.
        if (!member || !request.mission) continue;
        cards[i]->ShowMissionChance(
            SectService::MissionSuccessChance(Game::State(), Game::Configs(), Configs(), *request.mission, *member));
    }
    title->SetText(request.title);
    // Only missions and garrisons carry a hint, and only they say when nobody is free.
    hint->SetText(request.hint.empty() ? "" : members.empty() ? "暂无可派遣的空闲健康门人" : request.hint);
    // An empty list has a picture in its place; it says why only where the hint does not already.
    empty->SetActive(members.empty());
    emptyMessage->SetText(request.hint.empty() ? "暂无空闲门人" : "");
    pager.ShowUnspaced(page, pageCount);
    kit::SelectOnly(categories, category);
}

void SectMemberSelector::ChooseMember(const std::string& kind, const std::string& id) {
    SetActive(false);
    // The popup is closed and the request taken out before the callback runs, so a callback that
    // opens the selector again keeps its new request and its open window.
    const Request answered = std::exchange(request, {});
    // Selecting comes before the callback, which therefore runs after the selection was tried.
    if (answered.selectsMember) {
        Game::Change([&](GameState& state) { SectService::SelectMember(state, Game::Configs(), Configs(), kind, id); },
                     false);
    }
    answered.chosen(kind, id);
}
