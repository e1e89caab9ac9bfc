/*
 * Offers up to three choices after a won battle and passes the chosen one on under the battle's
 * session id. The component and the window it opens are separate nodes, so hiding the window
 * leaves the component listening. When the battle screen goes inactive, a session still active is
 * cancelled; otherwise Refresh opens the window if a choice is pending.
 */
#include "sect/screens/world/sect_disposition_popup.h"

#include "base/lists.h"
#include "battle_screen/battle_module.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/screens/world/sect_world_texts.h"
#include "sect/world/sect_battle_service.h"

using namespace SectScreen;

namespace {

constexpr int kOptionCount = 3;

// A missing battle module counts as no battle, so it does not hold the window back.
bool BattleIsActive() {
    const BattleModule* battle = BattleModule::Find();
    return battle && battle->IsActive();
}

}  // namespace

SectDispositionPopup& SectDispositionPopup::Build(Node& sectRoot) {
    SectDispositionPopup& self = sectRoot.Add<SectDispositionPopup>();
    self.popup = sectRoot.AddChild("SectDispositionPopup");
    const auto window = kit::Window(*self.popup, "战后处置", {1040, 1200});
    self.infoText = kit::Label(window.card->AddChild("Info").Place(0.06f, 0.77f, 0.94f, 0.91f), "", 29);
    for (int i = 0; i < kOptionCount; ++i) {
        // Cards are 0.215 high in steps of 0.23: 0.535 to 0.75, 0.305 to 0.52 and 0.075 to 0.29.
        const float top = 0.75f - 0.23f * static_cast<float>(i);
        Node& card = kit::Card(
            window.card->AddChild(fmt::format("DispositionCard{}", i)).Place(0.05f, top - 0.215f, 0.95f, top));
        Button& button =
            kit::SecondaryButton(card.AddChild(fmt::format("Disposition{}", i)).Place(0.025f, 0.32f, 0.19f, 0.68f));
        button.OnClick([&self, i] { self.ChooseDisposition(i); });
        self.options.push_back(
            {card, button,
             kit::Label(card.AddChild("Detail").Place(0.205f, 0.07f, 0.985f, 0.93f), "", 26, kit::kInk, Align::Left)});
    }
    window.close->OnClick([&self] { self.popup->SetActive(false); });
    return self;
}

void SectDispositionPopup::Bind() {
    if (BattleModule* battle = BattleModule::Find())
        Listen(battle->ActivityChanged, [this] { OnBattleActivityChanged(); });
}

void SectDispositionPopup::OnBattleActivityChanged() {
    if (!IsShown() || BattleIsActive()) return;
    // No active session means the result has been settled, so what remains is to show the choices.
    if (!SectBattleService::HasActiveSession(Sect())) return Refresh();
    // The battle that was being shown is cancelled by its name, so the refund says which one it was.
    const Outcome cancelled = Game::Apply([id = Sect().sectBattleSession.sessionId](GameState& state) {
        return SectBattleService::CancelInterrupted(state.sect, id);
    });
    if (!cancelled.message.empty()) ShowMessage(cancelled.message);
}

void SectDispositionPopup::Refresh() {
    const SectBattleSessionState& session = Sect().sectBattleSession;
    if (!session.postBattlePending) popup->SetActive(false);
    // A window already open is left as it is, so the cards and the ids behind them do not change
    // while the player reads.
    if (!session.postBattlePending || popup->IsActive() || BattleIsActive()) return;
    displayedDispositionIds = SectWorldTexts::OfferedDispositions(Sect(), Configs());
    const SectNodeConfig* node = Configs().Node(session.pendingDispositionNodeId);
    for (int i = 0; i < kOptionCount; ++i) {
        // With two ids on offer the third lookup gives null and that card is hidden.
        const std::string* id = At(displayedDispositionIds, i);
        options[i].card->SetActive(id != nullptr);
        if (!id) continue;
        const SectDispositionConfig* row = Configs().Disposition(*id);
        options[i].button->SetLabel(row ? row->name : "处置");
        options[i].detail->SetText(SectWorldTexts::DispositionDetail(row, node));
    }
    infoText->SetText("战斗胜利，请选择一项战后处置。关闭后可从“待处置”重新进入。\n目标节点：" +
                      (node ? node->name : "未知节点"));
    kit::Open(*popup);
}

void SectDispositionPopup::ChooseDisposition(int index) {
    const std::string sessionId = Sect().sectBattleSession.sessionId;
    // The id comes from the list that was drawn, so the index means the card the player clicked
    // even if the offers would now differ.
    const std::string choice = displayedDispositionIds[index];
    Mutate(
        [&](GameState& state) {
            return SectBattleService::ChooseDisposition(state.sect, Configs(), sessionId, choice);
        },
        SectGuideService::kDisposition);
}
