/*
 * Builds the nodes of a framed portrait and of a whole companion card, and returns references to
 * the parts that change. Texts start empty and the realm pill starts hidden, so a card shows
 * nothing useful until a view fills it. Positions given to Place are shares of the parent, which
 * lets the card scale.
 */
#include "companions/screens/companion_card_layout.h"

#include "ui/kit/kit.h"
#include "ui/shell/ui_experience_system.h"

void FramedPortrait::Show(const Sprite* picture, Color quality) const {
    // The ground keeps 28% of the quality's colour and is ivory for the rest.
    ground->SetColor(Lerp(quality, kit::kIvory, 0.72f));
    // Without a picture the image is hidden, so a reused card cannot show the previous portrait.
    portrait->SetSprite(picture).SetActive(picture != nullptr);
    qualityBar->SetColor(quality);
}

FramedPortrait BuildFramedPortrait(Node& node, float shadeHeight) {
    Image& ground = kit::Ornament(node, "Kit/rounded");
    Node& viewport = node.AddChild("PortraitViewport").Fill(Insets::All(5));
    Image& portrait = kit::Scenery(viewport, "Kit/clear", Anchor::Top);
    portrait.GetNode().SetName("Portrait");
    if (shadeHeight > 0) {
        constexpr Color kShade = kit::kNight.WithAlpha(0.93f);
        // The codex view looks this node up by name under the viewport to lower it.
        Node& shade = viewport.AddChild("InfoShade").Place(0, 0, 1, shadeHeight);
        shade.Add<Image>(kShade).SetTakesPointer(false);
        kit::Ornament(shade.AddChild("Fade").Place(0, 1, 1, 1).SetOffsets({}, {0, 44}), "Kit/fade", kShade);
    }
    return {.ground = ground,
            .portrait = portrait,
            .qualityBar = kit::Ornament(node.AddChild("Quality"), "Kit/portrait_frame")};
}

CompanionCardParts BuildCompanionCard(Node& node) {
    node.Add<KeepsTextSizes>();
    CompanionCardParts parts{.picture = BuildFramedPortrait(node, 0.3f)};
    parts.typeBadge = kit::Icon(node.AddChild("Badge").PlaceAt(Anchor::TopLeft, {10, -10}, {52, 52}), "Kit/circle");
    parts.elementIcon = kit::Icon(parts.typeBadge->GetNode().AddChild("Element").Fill(Insets::All(3)));
    parts.nameText = kit::SceneryLabel(node.AddChild("Name").Place(0.05f, 0.21f, 0.95f, 0.345f), "", 34).SetBold();
    parts.metaText = kit::Label(node.AddChild("Meta").Place(0.04f, 0.12f, 0.96f, 0.21f), "", 24, kit::kIvory);
    parts.starText = kit::Label(node.AddChild("Stars").Place(0.06f, 0.035f, 0.94f, 0.12f), "", 22, kit::kBrightGold);
    Node& pill = node.AddChild("RealmTag").PlaceAt(Anchor::TopRight, {-8, -14}, {166, 40}).SetActive(false);
    parts.realmTag = kit::Tag(pill, "", kit::kCinnabar);
    // A player's name is shown here too, and its characters must not be read as markup.
    parts.nameText->SetMarkup(false);
    parts.button = kit::Selectable(node);
    return parts;
}
