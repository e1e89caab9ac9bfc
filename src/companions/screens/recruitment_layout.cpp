/*
 * Lays out the recruitment page and its popups and hands back views of the nodes that change
 * later. BuildRecruitment stacks the page from fixed offsets, so moving one band means moving its
 * neighbours too. Apart from the popups' close buttons no tap is bound here, and prices and names
 * start empty until a caller fills them. BuildFeatured serves both the showcase and the pool
 * popup, so the cards of both are filled through FeaturedFellowView::Show.
 */
#include "companions/screens/recruitment_layout.h"

#include <fmt/format.h>

#include "companions/screens/recruit_result_texts.h"
#include "core/tables/fellow_configs.h"

namespace {

// As many as a ten draw gives; a larger batch shows only the first ten faces of its list.
constexpr int kResultPortraits = 10;
constexpr int kRecommendedPortraits = 6;

FeaturedFellowView BuildFeatured(Node& node, int nameSize) {
    FeaturedFellowView view{.picture = BuildFramedPortrait(node, 0.14f)};
    view.name = kit::SceneryLabel(node.AddChild("Name").Place(0.05f, 0.025f, 0.95f, 0.17f), "", nameSize).SetBold();
    view.tag = kit::Tag(node.AddChild("Tag").PlaceAt(Anchor::Top, {0, 18}, {150, 44}), "", kit::kCinnabar);
    // The whole card is the button, so a tap anywhere on it counts.
    view.button = node.Add<Button>();
    return view;
}

void BuildShowcase(Node& page, RecruitmentView& view) {
    Node& stage = page.AddChild("Showcase").DockTop(520, {.top = 212});
    TurningOrnament(stage.AddChild("Rays").PlaceAt(Anchor::Center, {}, {860, 860}), "Kit/rays",
                    kit::kPaleGold.WithAlpha(0.7f), 5);
    TurningOrnament(stage.AddChild("Halo").PlaceAt(Anchor::Center, {}, {620, 620}), "Kit/halo", kit::kBrightGold, -3);
    // The side cards reach from 203 to 473 on either side of the middle and the centre card
    // reaches to 175, which leaves a gap of 28.
    Node& left = stage.AddChild("Featured1").PlaceAt(Anchor::Center, {-338, -26}, {270, 380});
    Node& right = stage.AddChild("Featured2").PlaceAt(Anchor::Center, {338, -26}, {270, 380});
    Node& centre = stage.AddChild("Featured0").PlaceAt(Anchor::Center, {0, -6}, {350, 492});
    // The centre comes first although its node is added last: cards are filled in list order, so
    // the first fellow takes the middle.
    view.featured = {BuildFeatured(centre, 42), BuildFeatured(left, 33), BuildFeatured(right, 33)};
    // The showcase ends at 212 + 520 = 732, and this line starts 4 below it, at 736.
    view.featuredLine = kit::Banner(page.AddChild("FeaturedLine").DockTop(68, {30, 0, 30, 736})).SetBestFit(22, 29);
}

void BuildResults(Node& page, RecruitmentView& view) {
    Node& card = kit::DarkCard(page.AddChild("Results").Fill({20, 174, 20, 902}));
    // Inside the card the bands follow one another: the pity text covers 12 to 96, the portraits
    // 96 to 218, and the scrolling text starts at 222.
    view.pityText = kit::Label(card.AddChild("Pity").DockTop(84, {24, 0, 24, 12}), "", 28, kit::kPaleGold);
    Node& strip = card.AddChild("Portraits").DockTop(122, {.top = 96});
    strip.Add<RowLayout>(StackOptions{.spacing = 8, .align = Align::Center});
    for (int i = 0; i < kResultPortraits; ++i) {
        // Drawn large and scaled down, so that the frame's corners keep their proportion.
        Node& cell = strip.AddChild(fmt::format("Result{}", i)).SetWidth(90).SetActive(false);
        // Halved, 180 by 244 becomes 90 by 122, which is the cell's width and the strip's height.
        Node& picture = cell.AddChild("Picture").PlaceAt(Anchor::Center, {}, {180, 244}).SetScale(0.5f);
        view.resultPortraits.push_back(BuildFramedPortrait(picture));
    }
    // Fills the strip until the first draw, while the portraits beside it are still hidden.
    view.noResults = kit::Icon(strip.AddChild("Token").SetWidth(122), "Icons/token").GetNode();
    view.result = kit::ScrollingBody(card.AddChild("ResultScroll").Fill({28, 8, 28, 222}));
    view.result.text->ClearBestFit().SetFontSize(27).SetColor(kit::kIvory).SetAlign(Align::Top).SetText("尚未契缘");
    view.result.text->SetOutline(kBlack.WithAlpha(0.82f), 1);
}

void BuildOffers(Node& page, RecruitmentView& view) {
    constexpr float kOfferFoot = 26;
    // Of the price tag's 48 units of height, 28 lie over the button and 20 stand above it.
    constexpr float kCostOverlap = 28;
    struct Offer {
        int count;
        std::string name;
        std::string_view label;
        float x;
    };
    for (const auto& [count, name, label, x] : {Offer{1, "Single", "单次契缘", -350}, Offer{10, "Ten", "十次契缘", 0},
                                                Offer{1000, "ThousandButton", "千次契缘", 350}}) {
        Node& button = page.AddChild(name).PlaceAt(Anchor::Bottom, {x, kOfferFoot}, {330, kit::kButtonHeight});
        // The price rides on the button's upper rim, so that it stays in any frame drawn around the button.
        Node& cost = page.AddChild(name + "Cost")
                         .PlaceAt(Anchor::Bottom, {x, kOfferFoot + kit::kButtonHeight - kCostOverlap}, {250, 48});
        Text& costText = kit::Tag(cost, "", kit::kNight);
        kit::Icon(cost.AddChild("Icon").PlaceAt(Anchor::Left, {-14, 0}, {60, 60}), "Icons/token");
        view.offers.push_back(
            {count, count == 10 ? kit::PrimaryButton(button, label) : kit::SecondaryButton(button, label), costText});
    }
}

}  // namespace

void FeaturedFellowView::Show(const FellowConfig& config, std::string_view tagText) const {
    const Color quality = CompanionCardView::QualityColor(config.quality);
    picture.Show(CompanionCardView::LoadPortrait(config), quality);
    name->SetText(RecruitResultTexts::QualityTag(config) + config.name).SetColor(Lerp(quality, kWhite, 0.3f));
    // The parent of the text's node is switched, so that the tag's plate goes with its words.
    tag->SetText(tagText).GetNode().Parent()->SetActive(!tagText.empty());
}

RecruitmentView BuildRecruitment(Node& page) {
    RecruitmentView view;
    kit::Backdrop(page.SetClipsChildren(true), "recruitment");
    BuildShowcase(page, view);
    view.currencyText = kit::Banner(page.AddChild("Currency").PlaceAt(Anchor::Top, {0, -120}, {700, 72}));
    const auto entry = [&](std::string_view name, std::string_view label, float x) -> Button& {
        return kit::SmallButton(page.AddChild(name).PlaceAt(Anchor::Top, {x, -814}, {260, 76}), label);
    };
    view.codexButton = entry("CodexButton", "灵契录", -290);
    view.poolButton = entry("PoolButton", "因缘池", 0);
    view.disclosureButton = entry("DisclosureButton", "概率公示", 290);
    BuildResults(page, view);
    BuildOffers(page, view);
    return view;
}

void TextPopupView::Open(std::string_view value) const {
    kit::Open(*root);
    body.Show(kit::HeadedParagraphs(value));
}

TextPopupView BuildTextPopup(Node& root, std::string_view title) {
    const auto window = kit::Window(root, title, {980, 1440});
    // The handler holds the root by reference, so that node must live as long as its close button.
    window.close->OnClick([&root] { root.SetActive(false); });
    return {.root = root, .body = BuildTextWell(window.body->AddChild("Well"), 27)};
}

PoolPopupView BuildPoolPopup(Node& root) {
    const auto window = kit::Window(root, "本期因缘池", {980, 1560});
    window.close->OnClick([&root] { root.SetActive(false); });
    PoolPopupView view{{.root = root, .body = BuildTextWell(window.body->AddChild("Well").Fill({.top = 756}), 28)}};
    Node& faces = window.body->AddChild("Recommended").DockTop(720, {20, 0, 20, 16});
    // Six faces in three columns make two rows: 2 × 344 + 30 = 718, just inside the 720 of the
    // dock.
    faces.Add<GridLayout>(GridOptions{.columns = 3, .cell = {0, 344}, .spacing = {28, 30}});
    for (int i = 0; i < kRecommendedPortraits; ++i) {
        view.recommended.push_back(BuildFeatured(faces.AddChild(fmt::format("Fellow{}", i)), 32));
    }
    return view;
}
