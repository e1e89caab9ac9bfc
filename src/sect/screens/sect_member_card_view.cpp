/*
 * Draws a member as a card with portrait, quality colour, name, level and stars, and supplies the
 * member lists that fill such cards. BuildPage creates eight cards once; a screen then calls Bind
 * on each at every refresh, so a card is reused for different members. Quality is not a field of
 * its own here: colour and disciple stars both come from searching the member's detail text for a
 * quality word.
 */
#include "sect/screens/sect_member_card_view.h"

#include "companions/screens/companion_card_view.h"
#include "core/tables/game_configs.h"
#include "sect/screens/sect_disciple_portraits.h"

namespace {

struct QualityLook {
    std::string_view word;
    uint32_t color;
    int discipleStars;
};
// Light tints, since names are written on dark cards.
constexpr QualityLook kLooks[] = {{"神阶", 0xFF8C78, 1}, {"天骄", 0xFFB066, 4}, {"仙阶", 0xFFB066, 1},
                                  {"英杰", 0xD9A3FA, 3}, {"天阶", 0xD9A3FA, 1}, {"良才", 0x85BEFF, 2},
                                  {"地阶", 0x85BEFF, 1}};

// Table order decides, not the position in the text: a detail naming both 天骄 and 良才 gets the look
// of 天骄, with four stars. Without a match it falls back to one star and the default tint.
QualityLook LookOf(std::string_view detail) {
    for (const QualityLook& look : kLooks)
        if (detail.find(look.word) != std::string_view::npos) return look;
    return {"", 0x7FDDA0, 1};
}

// A disciple's stars follow from the quality word, a fellow's from the saved state with one as the
// minimum, and the player has none.
std::string StarText(const SectMemberView& member) {
    if (member.kind == SectMemberKind::kDisciple) return fmt::format("★{}", LookOf(member.detail).discipleStars);
    if (member.kind != SectMemberKind::kFellow) return {};
    const FellowState* fellow = Game::State().FindFellow(member.id);
    return fmt::format("★{}", fellow ? std::max(1, fellow->stars) : 1);
}

}  // namespace

std::vector<Ref<SectMemberCardView>> SectMemberCardView::BuildPage(Node& parent, std::string_view prefix, float minY,
                                                                   float maxY) {
    std::vector<Ref<SectMemberCardView>> cards;
    const float rowHeight = (maxY - minY) / 2;
    for (int i = 0; i < kPerPage; ++i) {
        // Cards 0 to 3 fill the upper row and 4 to 7 the lower. With heights 0.13 to 0.84 a row is
        // 0.355 high, so card 5 starts at x 0.28 and spans y 0.14 to 0.485.
        const float x = 0.055f + 0.225f * static_cast<float>(i % 4);
        const float y = i < 4 ? minY + rowHeight : minY;
        Node& card = parent.AddChild(fmt::format("{}{}", prefix, i)).Place(x, y + 0.01f, x + 0.215f, y + rowHeight);
        cards.emplace_back(card.Add<SectMemberCardView>())->Dress();
    }
    return cards;
}

void SectMemberCardView::Dress() {
    Node& card = kit::DarkCard(GetNode());
    portrait = kit::Icon(card.AddChild("Portrait").Place(0.05f, 0.3f, 0.95f, 0.96f));
    qualityBar = card.AddChild("Quality").Place(0.08f, 0.28f, 0.92f, 0.295f).Add<Image>();
    nameText = kit::SceneryLabel(card.AddChild("Name").Place(0.04f, 0.15f, 0.96f, 0.28f), "", 28);
    metaText = kit::Label(card.AddChild("Meta").Place(0.08f, 0.04f, 0.92f, 0.16f), "", 24, kit::kIvory, Align::Left);
    statusText =
        kit::Label(card.AddChild("Status").Place(0.6f, 0.04f, 0.92f, 0.16f), "", 24, kit::kBrightGold, Align::Right);
    kit::Selectable(card).OnClick([this] {
        // Copies, since the handler rebinds this card.
        if (const Callback handler = onClick) handler(std::string(memberKind), std::string(memberId));
    });
}

void SectMemberCardView::Bind(const SectMemberView* member, bool selected, Callback clicked, bool showStars) {
    SetActive(member != nullptr);
    // A hidden card keeps its old kind and id but loses its handler, and the click tests the
    // handler first.
    onClick = member ? std::move(clicked) : nullptr;
    if (!member) return;
    memberKind = member->kind;
    memberId = member->id;
    const Color color = Color::Hex(LookOf(member->detail).color);
    nameText->SetText(member->name).SetColor(color);
    qualityBar->SetColor(color);
    metaText->SetText(member->kind == SectMemberKind::kPlayer ? "主角"
                                                              : fmt::format("LV.{}", std::max(1, member->level)));
    statusText->SetText(showStars ? StarText(*member) : "");
    portrait->SetSprite(Portrait(*member));
    kit::SetSelected(GetNode(), selected);
}

// Overwrites the level that Bind wrote into the same text, so it has to follow Bind.
void SectMemberCardView::ShowMissionChance(int percent) { metaText->SetText(fmt::format("成功率{}%", percent)); }

std::string SectMemberCardView::QualityHex(std::string_view detail) {
    return fmt::format("{:06X}", LookOf(detail).color);
}

const Sprite* SectMemberCardView::Portrait(const SectMemberView& member) {
    if (member.kind == SectMemberKind::kPlayer) return CompanionCardView::LoadPlayerPortrait();
    if (member.kind == SectMemberKind::kFellow) return CompanionCardView::LoadPortrait(member.id, member.type);
    return SectDisciplePortraits::Load(member.id, member.name);
}

std::vector<SectMemberView> SectMemberCardView::MembersOf(int category) {
    auto members = SectService::Members(Game::State(), Game::Configs(), SectScreen::Configs());
    // Category 1 means fellows and any other value except 0 means disciples; 0 skips the filter
    // below.
    const std::string_view kind = category == 1 ? SectMemberKind::kFellow : SectMemberKind::kDisciple;
    if (category != 0) std::erase_if(members, [&](const SectMemberView& member) { return member.kind != kind; });
    return members;
}
