/*
 * Builds a popup with one card for each player appearance and writes the chosen one into
 * playerSkin. Cards and kAppearances share their order, and Bind, Refresh and Select all rely on
 * that index. Bind sets the portraits once, while Refresh repaints only the label, its colour and
 * the selection.
 */
#include "growth/screens/appearance_selector.h"

#include "base/lists.h"
#include "base/text.h"
#include "companions/screens/companion_card_view.h"
#include "core/state/game_state.h"
#include "ui/kit/kit.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr const auto& kAppearances = CompanionCardView::PlayerAppearances;

Button& BuildCard(Node& card) {
    // The names Niche and ItemIcon form the path under which Bind later sets the portrait, so a
    // new name here needs the same change there.
    Node& picture = kit::Card(card).AddChild("Niche").Fill({16, 88, 16, 16});
    kit::Scenery(picture.AddChild("Sky"), "Backdrops/meditation", {0.5f, 0.8f});
    kit::Icon(picture.AddChild("ItemIcon"));
    kit::Heading(card.AddChild("Label").DockBottom(64, {.bottom = 16}), "", Align::Center);
    return kit::Selectable(card);
}

}  // namespace

AppearanceSelector& AppearanceSelector::Build(Node& window) {
    Node& root = window.AddChild("AppearanceSelector");
    const auto frame = kit::Window(root, "选择主角形象", {960, 900});
    frame.card->SetName("SelectorPanel");
    // This captures the node because the selector does not exist yet: it is added to the same node
    // only at the end, once the cards it takes are built.
    frame.close->OnClick([&root] { root.SetActive(false); });
    kit::Caption(frame.body->AddChild("Hint").DockBottom(70),
                 "点击形象立即切换头像与主角卡片，已使用的会标记「使用中」。", Align::Center);
    Node& row = frame.body->AddChild("Items").Fill({16, 90, 16, 20});
    row.Add<RowLayout>(StackOptions{.spacing = 36, .equal = true});
    std::vector<Ref<Button>> cards;
    for (int i = 0; i < Count(kAppearances); ++i) cards.emplace_back(BuildCard(row.AddChild(fmt::format("Item{}", i))));
    return root.Add<AppearanceSelector>(std::move(cards));
}

void AppearanceSelector::Bind() {
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->OnClick([this, i] { Select(i); });
        ItemIconService::Apply(*cards[i], CompanionCardView::LoadPlayerPortrait(kAppearances[i].id, "Logo"),
                               "Niche/ItemIcon");
    }
}

void AppearanceSelector::Refresh() {
    for (int i = 0; i < Count(cards); ++i) {
        const bool inUse = kAppearances[i].id == Game::State().playerSkin;
        cards[i]->SetLabel(fmt::format("{}{}", inUse ? "【使用中】 " : "", kAppearances[i].name));
        cards[i]->Label()->SetColor(inUse ? kit::kJadeInk : kit::kInk);
        kit::SetSelected(*cards[i], inUse);
    }
}

void AppearanceSelector::Select(int index) {
    const auto& appearance = kAppearances[index];
    // A tap on the appearance in use leaves the state untouched and only says so. The popup closes
    // either way.
    if (appearance.id == Game::State().playerSkin) {
        Toast(fmt::format("当前已是「{}」形象", appearance.name));
    } else {
        Game::Change([&](GameState& state) { state.playerSkin = appearance.id; });
        Toast(fmt::format("已切换主角形象：{}", appearance.name));
    }
    SetActive(false);
}
