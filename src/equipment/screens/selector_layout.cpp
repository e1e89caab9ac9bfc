/*
 * Builds the window that sets what is in use over a page of candidates, and fills its cards.
 * AddCardParts makes the same parts for both kinds of card, and BuildCurrent and BuildCandidate
 * then place them differently. SelectorCard::Show splits one text into headline, body and pinned
 * verdict, so callers pass a whole description and need not know the layout. The child named
 * "Detail" is looked up by that name when a card is built and again when a candidate is shown.
 */
#include "equipment/screens/selector_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

// Show replaces this by its size in bytes, so the text may change length without further edits.
constexpr std::string_view kSeparator = " · ";

/// A card's parts, which its builder then places.
SelectorCard AddCardParts(Node& card, int textSize) {
    const SelectorCard parts{.node = card,
                             .slot = kit::ItemSlot(card.AddChild("ItemIcon")),
                             .headline = kit::Label(card.AddChild("Name"), "", textSize + 4, kit::kInk, Align::Left),
                             .detail = kit::ScrollingBody(card.AddChild("Detail")),
                             .footer = kit::Label(card.AddChild("Verdict"), "", 24, kit::kJadeInk)};
    parts.headline->SetBold();
    parts.detail.text->ClearBestFit().SetFontSize(textSize).SetLineSpacing(1.02f);
    return parts;
}

// The card in use keeps its headline on one line and has its footer switched off, so a verdict
// passed to its Show would be taken out of the text and not seen.
SelectorCard BuildCurrent(Node& well, std::string_view header) {
    const SelectorCard parts = AddCardParts(kit::Well(well), 28);
    kit::Tag(well.AddChild("Header").PlaceAt(Anchor::TopLeft, {24, -28}, {170, 46}), header);
    parts.slot.node->PlaceAt(Anchor::TopLeft, {24, -90}, {170, 170});
    parts.headline->GetNode().DockTop(54, {218, 0, 20, 18});
    well.Find("Detail")->Fill({218, 18, 20, 76});
    parts.footer->SetActive(false);
    return parts;
}

/// Without a verdict, the text takes the footer's room too.
Insets CandidateTextArea(bool hasVerdict) { return {22, hasVerdict ? 80.f : 20.f, 18, 140}; }

SelectorCard BuildCandidate(Node& card) {
    SelectorCard parts = AddCardParts(kit::Card(card), 25);
    // This flag does two things in Show: it breaks the headline after the name, and it lets the
    // text area be resized to suit the verdict.
    parts.stacksHeadline = true;
    parts.slot.node->PlaceAt(Anchor::TopLeft, {20, -20}, {112, 112});
    parts.headline->GetNode().DockTop(112, {146, 0, 16, 20});
    // With a verdict the text stops 80 above the bottom, clear of the footer, which reaches 14 +
    // 60 = 74. Show sets the area again for each text.
    card.Find("Detail")->Fill(CandidateTextArea(true));
    parts.footer->GetNode().DockBottom(60, {18, 14, 18, 0});
    return parts;
}

}  // namespace

// For a candidate, "青锋剑 · 灵品\n攻击 +5\n可装备" with the verdict "可装备" gives the headline "青锋剑" over
// "灵品", the body "攻击 +5" and the footer "可装备".
void SelectorCard::Show(const Sprite* picture, int rank, std::string_view text, std::string_view verdict) const {
    const size_t firstBreak = text.find('\n');
    slot.Show(picture, rank);
    std::string title(text.substr(0, firstBreak));
    // The name has a line to itself where the whole headline would wrap.
    const size_t nameEnd = title.find(kSeparator);
    // Only the first separator becomes a line break: "A · B · C" turns into "A" over "B · C".
    if (stacksHeadline && nameEnd != title.npos) title.replace(nameEnd, kSeparator.size(), "\n");
    headline->SetText(title);
    // The verdict is pinned under the text, which then leaves its line out rather than say it twice.
    std::vector<std::string> lines = Split(firstBreak == text.npos ? "" : text.substr(firstBreak + 1), "\n");
    // This removes whole lines equal to the verdict; a line that merely contains it stays.
    if (!verdict.empty()) std::erase(lines, verdict);
    const std::string rest = Join(lines, "\n");
    // Every meditation cycle redraws the card, which must not throw a reader back to its top.
    if (rest != detail.text->GetText()) detail.Show(rest);
    footer->SetText(verdict);
    if (stacksHeadline) node->Find("Detail")->Fill(CandidateTextArea(!verdict.empty()));
}

void SelectorView::ScrollCardsToTop() const {
    // Show leaves the scroll alone when the body is unchanged, so turning to another card with an
    // equal body needs this call to start at the top.
    current.detail.scroll->ScrollToTop();
    for (const SelectorCard& card : cards) card.detail.scroll->ScrollToTop();
}

SelectorView BuildSelector(Node& root, std::string_view header, std::string_view emptyPicture,
                           std::string_view emptyMessage, std::string_view helpTitle) {
    const auto window = kit::Window(root, "", {1000, 1688}, helpTitle);
    Node& panel = window.card->SetName("SelectorPanel");
    SelectorView view{.title = window.title, .close = window.close};
    // The insets from the top form a chain: this card spans 92 to 452, the hint 456 to 532, and
    // the candidates start at 536. Changing one height means moving those below it.
    view.current = BuildCurrent(panel.AddChild("CurrentEquipment").DockTop(360, {52, 0, 52, 92}), header);
    view.hint = kit::Caption(panel.AddChild("Hint").DockTop(76, {60, 0, 60, 456}), "", Align::Center);

    // The cards and the empty message share this area. In a window 1688 high it leaves 976, which
    // holds two rows of 480 and 16 between them. The bottom inset of 176 clears the buttons, which
    // reach 60 + 96 = 156.
    constexpr Insets kCardArea{52, 176, 52, 536};
    Node& cards = panel.AddChild("Cards").Fill(kCardArea);
    cards.Add<GridLayout>(GridOptions{.columns = 2, .cell = {0, 480}, .spacing = {kit::kGap, kit::kGap}});
    for (int i = 0; i < SelectorView::PageSize; ++i) {
        Node& card = cards.AddChild(fmt::format("Item{}", i));
        view.cards.push_back(BuildCandidate(card));
        view.cardButtons.emplace_back(kit::Selectable(card));
    }
    view.empty = panel.AddChild("Empty").Fill(kCardArea).SetActive(false);
    kit::EmptyState(*view.empty, emptyPicture, emptyMessage);

    view.unequip = kit::SecondaryButton(panel.AddChild("Unequip").PlaceAt(Anchor::BottomLeft, {76, 60}, {330, 96}));
    view.pager = kit::PagerRow(panel.AddChild("Pager").PlaceAt(Anchor::BottomRight, {-76, 60}, {420, 96}));
    return view;
}
