/*
 * Shows one of three panels: the unlock conditions, the founding form, or the overview once the
 * sect exists. Build lays them out and wires the buttons, and Refresh picks the panel from the
 * founded flag and SectService::CanUnlock. The name in the input field and selectedTenet hold the
 * player's choices until Found hands both to the service.
 */
#include "sect/screens/sect_founding_page.h"

#include "base/lists.h"
#include "core/time/game_clock.h"
#include "sect/rules/sect_turns.h"

using SectScreen::Configs;
using SectScreen::Sect;
using SectService::Tenets;

SectFoundingPage& SectFoundingPage::Build(Node& page) {
    SectFoundingPage& self = page.Add<SectFoundingPage>();
    self.lockPanel = kit::Panel(page.AddChild("Lock").Place(0.12f, 0.2f, 0.88f, 0.8f));
    kit::Icon(self.lockPanel->AddChild("Icon").Place(0.3f, 0.66f, 0.7f, 0.93f), "Icons/lock");
    self.lockText = kit::Body(self.lockPanel->AddChild("Text").Place(0.08f, 0.06f, 0.92f, 0.64f), "", Align::Center);
    self.foundPanel = kit::Panel(page.AddChild("Founding").Place(0.06f, 0.06f, 0.94f, 0.94f));
    self.BuildForm(*self.foundPanel);
    self.overviewPanel = page.AddChild("Overview");
    return self;
}

void SectFoundingPage::BuildForm(Node& panel) {
    kit::Icon(panel.AddChild("Crest").Place(0.3f, 0.78f, 0.7f, 0.96f), "Art/SectRelease/building_gate");
    nameInput = kit::Input(panel.AddChild("SectName").Place(0.08f, 0.66f, 0.78f, 0.75f), "宗门名称");
    kit::IconButton(panel.AddChild("RandomSectName").Place(0.81f, 0.66f, 0.92f, 0.75f), "Icons/refresh")
        .OnClick([this] { RandomizeFoundingName(); });
    for (int i = 0; i < Count(Tenets); ++i) {
        // Two columns by two rows: index 3 lands at x 0.51, y 0.42. The rows stop at two, so a
        // fifth tenet would cover the third.
        const float x = i % 2 == 0 ? 0.08f : 0.51f;
        const float y = i < 2 ? 0.53f : 0.42f;
        Button& tenet =
            kit::Tab(panel.AddChild(fmt::format("Tenet{}", i)).Place(x, y, x + 0.41f, y + 0.09f), Tenets[i]);
        tenet.OnClick([this, i] { SelectTenet(i); });
        tenetButtons.emplace_back(tenet);
    }
    Node& well = kit::Well(panel.AddChild("Tenet").Place(0.08f, 0.19f, 0.92f, 0.39f));
    tenetText = kit::Body(well.AddChild("Text").Fill(Insets::All(kit::kMargin)), "", Align::Center);
    kit::PrimaryButton(panel.AddChild("Found").Place(0.25f, 0.06f, 0.75f, 0.155f), "开宗立派").OnClick([this] {
        Found();
    });
}

void SectFoundingPage::OnShow() {
    // The exchange sets the flag while reading it, so a name is rolled once and a typed one
    // survives later showings. For a founded sect the short circuit leaves the flag alone.
    if (!Sect().founded && !std::exchange(foundingNameInitialized, true)) RandomizeFoundingName();
}

void SectFoundingPage::Refresh() {
    const bool founded = Sect().founded;
    const Outcome allowed = SectService::CanUnlock(Game::State(), Configs());
    // The three conditions exclude one another, so exactly one panel is active.
    lockPanel->SetActive(!founded && !allowed);
    foundPanel->SetActive(!founded && allowed);
    overviewPanel->SetActive(founded);
    lockText->SetText("开宗条件\n\n1. 达到筑基境\n2. 完成落霞山全部主线\n\n当前状态：" + allowed.message);
    const std::string_view tenet = Tenets[selectedTenet];
    tenetText->SetText(fmt::format("{}\n{}", tenet, SectService::TenetDescription(tenet)));
    for (int i = 0; i < Count(Tenets); ++i)
        tenetButtons[i]->SetLabel(fmt::format("{}{}", i == selectedTenet ? "已选 · " : "", Tenets[i]));
    kit::SelectOnly(tenetButtons, selectedTenet);
}

void SectFoundingPage::SelectTenet(int index) {
    // The clamp keeps the index valid for Tenets, which Refresh and Found read without a check.
    selectedTenet = std::clamp(index, 0, Count(Tenets) - 1);
    Refresh();
}

void SectFoundingPage::RandomizeFoundingName() {
    Game::Change([&](GameState& state) { nameInput->SetText(SectService::RandomSectName(state.sect, Configs())); },
                 false);
}

void SectFoundingPage::Found() {
    SectScreen::Mutate([&](GameState& state) {
        return SectService::Found(state, Game::Configs(), Configs(), nameInput->GetText(), Tenets[selectedTenet],
                                  GameClock::CurrentUtc());
    });
}
