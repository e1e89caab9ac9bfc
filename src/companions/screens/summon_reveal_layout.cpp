/*
 * Builds the nodes of a draw's reveal, with the cards face down and the buttons hidden, and starts
 * no card's flip. BuildSummonReveal lays out the backdrop, the texts and a layer for lights, asks
 * PlaceOne or PlaceTen for the cards' places, and has BuildCard make a back, a front and a flash
 * for each. The returned references are what the reveal animates later, so each part begins in the
 * state from which the animation starts. Siblings are added from the rearmost to the foremost.
 */
#include "companions/screens/summon_reveal_layout.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "companions/screens/fellow_widgets.h"
#include "companions/screens/recruit_result_texts.h"
#include "core/tables/fellow_configs.h"

namespace {

constexpr float kCardAspect = 0.71f;
constexpr Color kAmber{0.94f, 0.54f, 0.2f};

struct CardPlaces {
    Vec2 size;
    std::vector<Vec2> centres;
};

// Takes the tighter of two bounds on the width, so the card fits wide and tall screens. At 1080 by
// 1920 they are 702 and 921.6, so the card is 702 wide and about 989 high.
CardPlaces PlaceOne(Vec2 screen) {
    const float width = std::min(0.65f * screen.x, 0.48f * screen.y);
    return {{width, width / kCardAspect}, {Vec2{}}};
}

// Sets ten places in rows of 2, 3, 3 and 2 around the centre. At 1080 by 1920 the width would
// allow cards about 429 high, but the height allows only 0.74 * 1920 / 4.24, about 335, so that
// one counts.
CardPlaces PlaceTen(Vec2 screen) {
    constexpr float kRowGap = 0.08f;
    // Four cards and the three gaps between them, in card heights.
    constexpr float kHeightInCards = 4 + 3 * kRowGap;
    const float gap = std::min(0.018f * screen.x, 18.f);
    const float height = std::min((0.88f * screen.x - 2 * gap) / 3 / kCardAspect, 0.74f * screen.y / kHeightInCards);
    CardPlaces places{{height * kCardAspect, height}, {}};
    // The rows lie 1.5 and 0.5 steps above the centre and as far below it, a step being a card and
    // its gap.
    float y = 1.5f * height * (1 + kRowGap);
    for (const int inRow : {2, 3, 3, 2}) {
        // Centres each row by itself: three cards get offsets of -1, 0 and 1 steps, two get -0.5
        // and 0.5.
        for (int i = 0; i < inRow; ++i) places.centres.push_back({(i - (inRow - 1) / 2.f) * (places.size.x + gap), y});
        y -= height * (1 + kRowGap);
    }
    return places;
}

Node& BuildBack(Node& back, bool single) {
    kit::Ornament(back, "Kit/card_dark");
    kit::Icon(back.AddChild("Halo").Fill(Insets::All(14)), "Kit/halo").SetColor(kit::kGold);
    kit::Ornament(back.AddChild("Frame"), "Kit/portrait_frame", kit::kBrightGold);
    kit::Label(back.AddChild("Glyph").Place(0.1f, 0.1f, 0.9f, 0.9f), "緣", single ? 180 : 64, kAmber).SetBold();
    return back;
}

Node& BuildFront(Node& front, const RecruitResult& result, bool single) {
    // The result must carry a config; it is read here without a test.
    const FellowConfig& config = *result.config;
    const Color quality = CompanionCardView::QualityColor(config.quality);
    BuildFramedPortrait(front, single ? 0.11f : 0.16f).Show(CompanionCardView::LoadPortrait(config), quality);
    kit::SceneryLabel(front.AddChild("Name").Place(0.03f, 0.02f, 0.97f, single ? 0.12f : 0.18f),
                      RecruitResultTexts::QualityTag(config) + config.name, single ? 56 : 29)
        .SetColor(Lerp(quality, kWhite, 0.3f))
        .SetBold();
    kit::Tag(front.AddChild("Gain").PlaceAt(Anchor::TopRight, {-8, -10}, {result.first ? 104.f : 140.f, 42}),
             result.first ? "新结缘" : fmt::format("命魂+{}", result.shards),
             result.first ? kit::kCinnabar : kit::kNight);
    if (single) {
        Node& line = front.AddChild("Description").PlaceAt(Anchor::Bottom, {0, -130}, {960, 110});
        kit::SceneryLabel(line, config.description, 34);
    }
    // Hidden until the flip swaps it with the back.
    return front.SetActive(false);
}

/// The light of rare cards lies in `lights`, behind all the cards.
RevealCard BuildCard(Node& node, Node& lights, const RecruitResult& result, bool single) {
    // The card does not block the pointer, so that a tap on it can reach the button behind.
    RevealCard card{.root = node.SetBlocksPointer(false)};
    // Below this rank `glow` stays empty, and the reveal takes that as the sign of a common card.
    if (CompanionService::QualityRank(result.config->quality) >= 3) {
        const Color quality = CompanionCardView::QualityColor(result.config->quality);
        const float reach = 1.9f * node.Height();
        // The light is no child of the card, so it copies the card's position and keeps its width
        // while the card is squeezed in the flip. The card must be placed before this runs.
        Node& light = lights.AddChild("Light").PlaceAt(Anchor::Center, node.Position(), {reach, reach});
        TurningOrnament(light.SetActive(false).AddChild("Rays"), "Kit/rays", Lerp(quality, kWhite, 0.3f), 12);
        card.glow = kit::Ornament(light.AddChild("Glow"), "Kit/glow", quality.WithAlpha(0));
    }
    card.back = BuildBack(node.AddChild("Back"), single);
    card.front = BuildFront(node.AddChild("Front"), result, single);
    // Added last to lie over both faces, and clear until the flip.
    card.flash = kit::Ornament(node.AddChild("Flash"), "Kit/rounded", kWhite.WithAlpha(0));
    return card;
}

}  // namespace

SummonRevealParts BuildSummonReveal(Node& root, const std::vector<RecruitResult>& results, int64_t tokens, int cost) {
    // Any other count uses the layout and the wording of ten.
    const bool single = Count(results) == 1;
    SummonRevealParts parts;
    parts.backdrop = kit::Backdrop(root, "recruitment").GetNode().Parent()->Add<Button>();
    root.AddChild("DimLayer").Add<Image>(Color{0.06f, 0.04f, 0.02f, 0.88f}).SetTakesPointer(false);
    TurningOrnament(root.AddChild("Halo").PlaceAt(Anchor::Center, {}, {1400, 1400}), "Kit/halo",
                    kit::kGold.WithAlpha(0.22f), -3);
    Node& lights = root.AddChild("Lights");
    kit::Label(root.AddChild("Title").Place(0.1f, 0.93f, 0.9f, 0.98f), single ? "天缘将至" : "十方契缘", 60, kAmber)
        .SetBold();
    kit::Label(root.AddChild("Tokens").Place(0.1f, 0.895f, 0.9f, 0.93f),
               fmt::format("契缘符 {}   {} {}", tokens, single ? "单抽消耗" : "十连消耗", cost), 30,
               tokens >= cost ? Color{0.85f, 0.78f, 0.52f} : Color{0.82f, 0.28f, 0.18f});

    const CardPlaces places = single ? PlaceOne(root.Size()) : PlaceTen(root.Size());
    // Fewer results than places leave the last places empty; results beyond the places get no
    // card.
    for (int i = 0; i < std::min(Count(results), Count(places.centres)); ++i) {
        Node& node = root.AddChild("Card").PlaceAt(Anchor::Center, places.centres[i], places.size);
        parts.cards.push_back(BuildCard(node, lights, results[i], single));
    }

    // Both buttons start hidden, and the reveal shows them once the cards are turned.
    const auto place = [&](std::string_view name, float x) -> Node& {
        return root.AddChild(name).PlaceAt(Anchor::Bottom, {x, 58}, {380, kit::kButtonHeight}).SetActive(false);
    };
    parts.summonAgain = kit::SecondaryButton(place("SummonAgain", -210),
                                             fmt::format("{} ({})", single ? "契缘一次" : "契缘十次", cost));
    // Drawing again spends tokens; Escape takes the results, as "收下契缘" does.
    parts.finish = kit::TappedByEscape(kit::PrimaryButton(place("Finish", 210), "收下契缘"));
    return parts;
}
