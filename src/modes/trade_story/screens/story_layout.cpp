/*
 * Builds the story page from top to bottom: a scenery plate with title and chapter line, the
 * scrolling body, two choice buttons and a card for past echoes. The texts start empty, and the
 * returned view holds what the module fills in later.
 */
#include "modes/trade_story/screens/story_layout.h"

#include "ui/kit/kit.h"
#include "ui/kit/vertical_text_scroll.h"

StoryView BuildStory(Node& panel) {
    kit::Backdrop(panel, "story");
    kit::PanelHeader(panel, "尘缘录", "尘缘");
    StoryView view;

    Node& page = kit::Panel(panel.AddChild("Page").Fill({kit::kMargin, 462, kit::kMargin, kit::kHeaderHeight}));
    Node& plate = page.AddChild("Plate").DockTop(190, Insets::All(22));
    view.scenery = kit::Scenery(plate.AddChild("Scenery"), "Regions/region_00", {0.5f, 0.55f});
    kit::Ornament(plate.AddChild("Fade"), "Kit/fade", kit::kNight.WithAlpha(0.9f));
    view.titleText =
        kit::SceneryLabel(plate.AddChild("Title").DockBottom(64, {26, 50, 26, 0}), "", 46, Align::Left).SetBold();
    view.chapterText = kit::SceneryLabel(plate.AddChild("Chapter").DockBottom(40, {26, 10, 26, 0}), "",
                                         kit::kCaptionSize, Align::Left);
    view.bodyText = page.AddChild("Body")
                        .Fill({48, 30, 48, 230})
                        .Add<Text>("", 35, kit::kInk, Align::TopLeft)
                        .SetLineSpacing(1.15f);
    view.bodyScroll = VerticalTextScroll::Ensure(*view.bodyText, "尘缘正文滚动区");

    // The lower blocks are stacked by their bottom insets: the echoes card ends at 24 + 194 = 218,
    // choice B spans 228 to 336, choice A 344 to 452, and the page panel begins at 462. Changing
    // one height means moving everything above it.
    view.choiceAButton =
        kit::SecondaryButton(panel.AddChild("ChoiceA").DockBottom(108, {kit::kMargin, 344, kit::kMargin, 0}));
    view.choiceBButton =
        kit::SecondaryButton(panel.AddChild("ChoiceB").DockBottom(108, {kit::kMargin, 228, kit::kMargin, 0}));

    Node& echoes = kit::Card(panel.AddChild("Echoes").DockBottom(194, {kit::kMargin, 24, kit::kMargin, 0}));
    view.historyText =
        kit::Label(echoes.AddChild("History").Fill(Insets::Symmetric(30, 16)), "", 28, kit::kFadedInk, Align::TopLeft);
    VerticalTextScroll::Ensure(*view.historyText, "因果回响滚动区");
    return view;
}
