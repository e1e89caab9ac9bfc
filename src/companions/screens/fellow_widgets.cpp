/*
 * Holds the small building blocks that the fellows' screens share. The turning picture moves by
 * itself each frame, while the card list and the text well change only when a screen calls on
 * them.
 */
#include "companions/screens/fellow_widgets.h"

#include <fmt/format.h>

#include <cmath>

#include "base/lists.h"
#include "companions/rules/formation_service.h"

namespace {

class Turning final : public Behaviour {
public:
    explicit Turning(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    // The angle follows from the clock instead of being added up, so uneven frames cause no drift.
    // At 10 degrees per second, 40 seconds give 400, which wraps to 40.
    void OnUpdate() override { GetNode().SetRotation(std::fmod(FrameClock::Now() * degreesPerSecond, 360.f)); }

    float degreesPerSecond;
};

}  // namespace

std::vector<Ref<Button>> BuildCategoryTabs(Node& parent, Insets margins) {
    // The binding compiles only while there are exactly six categories, so a new one must be added
    // here too.
    const auto& [all, beast, spirit, partner, puppet, wanderer] = FormationService::kCategories;
    return kit::TabRow(parent, {all, beast, spirit, partner, puppet, wanderer}, margins, "Category");
}

void FellowCardList::Resize(int count) {
    while (Count(cards) < count) {
        cards.emplace_back(CompanionCardView::Build(scroll->Content().AddChild(fmt::format("Card{}", cards.size()))));
    }
    // Surplus cards are cleared but kept, so a later and longer list can use them again. `cards`
    // therefore may hold more than `count`.
    for (int i = count; i < Count(cards); ++i) cards[i]->Clear();
}

Image& TurningOrnament(Node& node, std::string_view picture, Color tint, float degreesPerSecond) {
    node.Add<Turning>(degreesPerSecond);
    return kit::Ornament(node, picture, tint);
}

kit::LongText BuildTextWell(Node& node, int size) {
    const kit::LongText body = kit::ScrollingBody(kit::Well(node).AddChild("Inner").Fill(Insets::Symmetric(24, 16)));
    body.text->ClearBestFit().SetFontSize(size);
    return body;
}

void ShowKeepingPlace(const kit::LongText& text, std::string_view value) {
    if (text.text->GetText() != value) text.Show(value);
}
