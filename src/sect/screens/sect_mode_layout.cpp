#include "sect/screens/sect_mode_layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "ui/kit/kit.h"
#include "ui/kit/vertical_text_scroll.h"

namespace {

constexpr float kHeader = 300;
constexpr float kFooter = 200;
// The message band is one of these two heights: the least while its text fits, else the most, beyond which it
// scrolls. The overview places its cards in proportion to the page, so a band that grew line by line would move them
// a few units at a time; and its buttons no longer hold their labels once the band takes more than the most.
constexpr float kLeastMessage = 130;
constexpr float kMostMessage = 250;
constexpr Insets kMessageInsets = Insets::Symmetric(28, 10);
constexpr int kMessageSize = 28;

struct TabLook {
    const char* picture;
    const char* caption;
};
constexpr TabLook kTabs[] = {
    {"sect", "宗门"}, {"buildings", "建筑"}, {"members", "门人"}, {"missions", "事务"}, {"world", "天下"}};

void BuildHeader(Node& bar, SectModeView& view) {
    kit::Ornament(bar, "Art/SectRelease/nav_header_paper");
    view.returnButton = kit::BackButton(bar.AddChild("返回个人").PlaceAt(Anchor::TopLeft, {24, -24}, {84, 84}));
    kit::HelpButton(bar.AddChild("Help").PlaceAt(Anchor::TopRight, {-24, -24}, {84, 84}), "宗门");
    view.titleText = kit::Title(bar.AddChild("Title").Place(0.14f, 0.7f, 0.86f, 0.96f));
    view.resourceText = kit::Label(bar.AddChild("Resources").Place(0.12f, 0.42f, 0.88f, 0.72f), "", 30, kit::kJadeInk);
    // Before founding, the turn's row gives way to a line of the sect's state over an ornamental rule.
    view.unfoundedRule =
        kit::Ornament(bar.AddChild("UnfoundedRule").Place(0.2f, 0.12f, 0.8f, 0.24f), "Kit/divider").GetNode();
    view.turnText = kit::Label(bar.AddChild("Turn").Place(0.04f, 0.1f, 0.3f, 0.4f), "", 30);
    view.reserveText = kit::Label(bar.AddChild("Reserve").Place(0.31f, 0.1f, 0.65f, 0.4f), "", 28, kit::kFadedInk);
    view.startTurnButton = kit::PrimaryButton(bar.AddChild("StartTurn").Place(0.68f, 0.1f, 0.96f, 0.4f), "开启回合");
    view.endTurnButton = kit::PrimaryButton(bar.AddChild("EndTurn").Place(0.68f, 0.1f, 0.96f, 0.4f), "结束回合");
}

Button& BuildTab(Node& tab, const TabLook& look) {
    Image& icon = kit::Icon(tab.AddChild("Icon").Place(0.1f, 0.32f, 0.9f, 0.96f),
                            fmt::format("Art/SectRelease/nav_{}", look.picture));
    kit::Label(tab.AddChild("Label").Place(0, 0.04f, 1, 0.32f), look.caption);
    // The picture dims while the tab is locked; the selection frame stays as it is.
    Button& button = kit::Selectable(tab);
    button.SetTarget(&icon);
    return button;
}

}  // namespace

void SectModeView::ShowFounded(bool founded) const {
    unfoundedRule->SetActive(!founded);
    if (founded) {
        turnText->SetColor(kit::kInk).GetNode().Place(0.04f, 0.1f, 0.3f, 0.4f);
    } else {
        turnText->SetColor(kit::kFadedInk).GetNode().Place(0.2f, 0.24f, 0.8f, 0.42f);
    }
}

void SectModeView::ShowMessageBand(bool shown) const {
    if (messageBand->IsActive() == shown) return;
    messageBand->SetActive(shown);
    pageArea->Fill({.bottom = kFooter + (shown ? messageHeight : 0), .top = kHeader});
}

void SectModeView::ShowMessage(std::string_view text) {
    // The prompt is set again on every redraw, and a reader halfway down keeps his place.
    if (text == messageText->GetText()) return;
    message.Show(text);
    const float width = messageBand->Width() > 0 ? messageBand->Width() : kScreenSize.x;
    const float lines = messageText->PreferredHeight(width - kMessageInsets.Sum(Axis::X));
    const float content = lines + VerticalTextScroll::kBottomPadding;
    const float wanted = content + kMessageInsets.Sum(Axis::Y);
    messageHeight = MessageBandHeight(wanted);
    messageBand->DockBottom(messageHeight, {.bottom = kFooter});
    // The lines stand in the middle of a band that is taller than they need, and from its top in one that is not. A
    // text that fits has a view as tall as it, so that it does not scroll.
    const float top = std::max(kMessageInsets.top, (messageHeight - lines) / 2);
    const float bottom = wanted > kMostMessage ? kMessageInsets.bottom : messageHeight - top - content;
    message.scroll->GetNode().Parent()->Fill(
        {.left = kMessageInsets.left, .bottom = bottom, .right = kMessageInsets.right, .top = top});
    if (messageBand->IsActive()) pageArea->Fill({.bottom = kFooter + messageHeight, .top = kHeader});
}

float SectModeView::MessageBandHeight(float wanted) { return wanted <= kLeastMessage ? kLeastMessage : kMostMessage; }

SectModeView BuildSectMode(Node& root) {
    SectModeView view;
    kit::Backdrop(root, "sect");
    Node& pages = root.AddChild("宗门页面").Fill({.bottom = kFooter + kLeastMessage, .top = kHeader});
    BuildHeader(root.AddChild("宗门顶栏").DockTop(kHeader), view);
    Node& band = kit::DarkCard(root.AddChild("ActionMessage").DockBottom(kLeastMessage, {.bottom = kFooter}));
    view.pageArea = pages;
    view.messageBand = band;
    view.messageHeight = kLeastMessage;
    view.message = kit::ScrollingBody(band.AddChild("Lines").Fill(kMessageInsets));
    view.messageText =
        view.message.text->ClearBestFit().SetFontSize(kMessageSize).SetColor(kit::kIvory).SetAlign(Align::Top);

    Node& footer = root.AddChild("宗门底部导航").DockBottom(kFooter);
    kit::Ornament(footer, "Art/SectRelease/nav_footer_paper");
    for (const TabLook& look : kTabs) {
        const size_t index = view.pages.size();
        const float left = 0.2f * static_cast<float>(index);
        Node& tab = footer.AddChild(fmt::format("Tab{}", index)).Place(left + 0.015f, 0.06f, left + 0.185f, 0.9f);
        view.tabButtons.emplace_back(BuildTab(tab, look));
        Node& page = pages.AddChild(fmt::format("Page{}", index)).SetActive(index == 0);
        kit::Ornament(page, "Art/SectRelease/sect_page_paper");
        view.pages.emplace_back(page);
    }
    kit::SelectOnly(view.tabButtons, 0);
    // The pages lie between the bars and over them, so that a window of a page shades the bars too, as the screen's
    // own windows, made after them, do. Nothing on a page reaches over a bar.
    pages.BringToFront();
    return view;
}
