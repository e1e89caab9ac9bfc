/*
 * Builds a window that lists the realms of the config table, one row each. Build makes the frame
 * and the empty scroll column, OnCreate adds the rows, and Open shows the window from the top.
 * Closing only hides the root, so the rows are kept for the next opening.
 */
#include "growth/screens/realm_preview_window.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/tables/game_configs.h"
#include "growth/screens/growth_texts.h"
#include "ui/kit/kit.h"
#include "ui/shell/game_screen.h"

namespace {

constexpr int kRealmPictures = 8;

void AddRealm(Node& list, const RealmConfig& realm, int index) {
    Node& row = kit::Card(list.AddChild(fmt::format("Realm{}", index)).SetHeight(226));
    Node& disc = kit::Icon(row.AddChild("Disc").PlaceAt(Anchor::Left, {22, 0}, {168, 168}), "Kit/round_button");
    // The pictures repeat after eight: the realm at index 8 takes realm_0 again.
    kit::Icon(disc.AddChild("Icon").Fill(Insets::All(24)), fmt::format("Icons/realm_{}", index % kRealmPictures));
    Node& texts = row.AddChild("Texts").Fill({210, 18, 24, 16});
    kit::Heading(texts.AddChild("Name").DockTop(54), realm.name);
    // The insets leave room for the name (54) above and the gains (44) below, with 2 units between
    // them.
    kit::Label(texts.AddChild("Description").Fill({.bottom = 46, .top = 56}), realm.description, 29, kit::kFadedInk,
               Align::Left);
    kit::Label(texts.AddChild("Gains").DockBottom(44), CultivationProgressDisplay::RealmGains(realm), kit::kCaptionSize,
               kit::kJadeInk, Align::Left);
}

}  // namespace

RealmPreviewWindow& RealmPreviewWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("境界预览");
    const auto window = kit::Window(root, "境界预览", {1000, 1500}, "修炼");
    window.close->OnClick([&root] { root.SetActive(false); });
    return root.Add<RealmPreviewWindow>(kit::ScrollColumn(window.body->AddChild("境界预览滚动区")));
}

void RealmPreviewWindow::OnCreate() {
    const auto& realms = Game::Configs().Realms;
    for (int i = 0; i < Count(realms); ++i) AddRealm(list->Content(), realms[i], i);
}

void RealmPreviewWindow::Open() {
    kit::Open(*this);
    list->ScrollToTop();
}
