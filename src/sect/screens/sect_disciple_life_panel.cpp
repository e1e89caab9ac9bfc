/*
 * Shows how one disciple is doing and, while a departure warning stands, offers a talk, leave or a
 * gift. The panel keeps only the disciple's id and looks the record up on each Refresh, so it can
 * close itself if the disciple is gone. A care button runs Care, which applies the change to the
 * game state, refreshes the panel and then reports the outcome in the notice.
 */
#include "sect/screens/sect_disciple_life_panel.h"

#include "base/text.h"
#include "sect/rules/sect_disciple_autonomy_service.h"
#include "sect/rules/sect_service.h"
#include "sect/screens/sect_disciple_portraits.h"
#include "sect/world/sect_battle_encounters.h"

using namespace SectScreen;

namespace {

// Counted from the turn of the warning; it only shapes the text shown here.
constexpr int kGraceTurns = 3;
// Governs only whether the gift button is usable. The warning and the notice spell out 100
// themselves, so all three must change together.
constexpr int kGiftFunds = 100;

std::string TextOr(const std::string& text, const char* fallback) { return IsBlank(text) ? fallback : text; }

std::string WarningText(const SectDiscipleState& disciple) {
    // A negative turn means no warning, so turn 0 is a valid warning turn.
    if (disciple.departureWarningTurn < 0) return "弟子的日常经历会记录在宗门记事中，重要去意会先行预警。";
    // With a warning on turn 10, turn 11 gives 10 - 11 + 3 = 2 turns left. From turn 13 the result
    // is 0 or less and the overdue text appears.
    const int left = disciple.departureWarningTurn - Sect().turnNumber + kGraceTurns;
    return fmt::format("<color=#C43B32>心生去意 · {}</color>\n谈心免费；准假 2 回合；赏赐 100 灵资。",
                       left <= 0 ? "挽留期已过，请尽快处理" : fmt::format("尚有 {} 回合挽留期", left));
}

// The first failing test supplies the message, so a closed turn hides the other reasons. Care is
// limited to once per disciple and turn through lifeCareTurn.
Outcome MayCareFor(const SectDiscipleState& disciple) {
    if (!Sect().turnInProgress) return Failure("开启宗门回合后可处理弟子近况。");
    if (SectBattleService::HasPendingDecision(Sect())) return Failure("请先完成当前战斗及战后处置。");
    if (disciple.lifeCareTurn == Sect().turnNumber) return Failure("本回合已关照过这名弟子。");
    return Success();
}

}  // namespace

SectDiscipleLifePanel& SectDiscipleLifePanel::Build(Node& sectRoot) {
    Node& root = sectRoot.AddChild("DiscipleLifePopup");
    const auto window = kit::Window(root, "弟子近况", {960, 1200});
    Node& card = *window.card;
    auto& self = root.Add<SectDiscipleLifePanel>();
    self.portrait = kit::Icon(card.AddChild("Portrait").Place(0.07f, 0.69f, 0.29f, 0.91f));
    self.identity = kit::Heading(card.AddChild("Identity").Place(0.32f, 0.79f, 0.92f, 0.9f));
    self.status = kit::Body(card.AddChild("Status").Place(0.32f, 0.7f, 0.92f, 0.79f), "", Align::Left);
    Node& recentCard = kit::Card(card.AddChild("RecentCard").Place(0.06f, 0.39f, 0.94f, 0.675f));
    self.recent = kit::Body(recentCard.AddChild("Recent").Place(0.04f, 0.06f, 0.96f, 0.94f), "", Align::Left);
    self.warning = kit::Body(card.AddChild("Warning").Place(0.08f, 0.26f, 0.92f, 0.38f), "", Align::Left);
    // The handler stores the action as a bare pointer, which works because the callers pass string
    // literals. Buttons are 0.26 wide and start 0.3 apart, leaving gaps of 0.04.
    const auto careButton = [&](std::string_view name, std::string_view label, float x, const char* action) -> Button& {
        Button& button = kit::SecondaryButton(card.AddChild(name).Place(x, 0.165f, x + 0.26f, 0.25f), label);
        button.OnClick([&self, action] { self.Care(action); });
        return button;
    };
    self.talk = careButton("Talk", "谈心", 0.07f, "talk");
    self.leave = careButton("Leave", "准假", 0.37f, "leave");
    self.gift = careButton("Gift", "赏赐", 0.67f, "gift");
    self.notice = kit::Body(card.AddChild("Notice").Place(0.08f, 0.05f, 0.92f, 0.15f), "", Align::Left);
    window.close->OnClick([&self] { self.SetActive(false); });
    return self;
}

void SectDiscipleLifePanel::Show(const std::string& id) {
    if (!Sect().Disciple(id)) return;
    discipleId = id;
    // Cleared here because RefreshCare writes a notice only when something stands in the way; the
    // previous disciple's message would otherwise remain.
    notice->SetText("");
    kit::Open(GetNode());
}

void SectDiscipleLifePanel::Refresh() {
    const SectDiscipleState* disciple = Sect().Disciple(discipleId);
    // The disciple may have left since the panel was opened, so the panel hides instead of showing
    // stale data.
    if (!disciple) {
        SetActive(false);
        return;
    }
    portrait->SetSprite(SectDisciplePortraits::Load(disciple->id, disciple->name));
    identity->SetText(fmt::format("{}\n忠诚 {} / 100", disciple->name, disciple->loyalty));
    status->SetText("近况：" + SectDiscipleAutonomyService::RecentStatus(Sect(), *disciple));
    recent->SetText(fmt::format("<b>最近成长</b>\n{}\n<b>最近记事</b>\n{}",
                                TextOr(disciple->recentGrowth, "暂无成长记录。"),
                                TextOr(disciple->recentLifeEvent, "近日暂无新的记事。")));
    warning->SetText(WarningText(*disciple));
    const bool leaving = disciple->departureWarningTurn >= 0;
    // Without a warning the buttons are hidden, not just disabled, and RefreshCare is skipped.
    for (const auto& button : {talk, leave, gift}) button->SetActive(leaving);
    if (leaving) RefreshCare(*disciple);
}

// All three actions need MayCareFor to succeed; leave also needs an unoccupied disciple, and the
// gift enough funds.
void SectDiscipleLifePanel::RefreshCare(const SectDiscipleState& disciple) {
    const Outcome possible = MayCareFor(disciple);
    const Outcome free = SectService::IsAvailableFor(Sect(), SectMemberKind::kDisciple, disciple.id);
    const bool affordable = Sect().funds >= kGiftFunds;
    talk->SetInteractable(possible.ok);
    leave->SetInteractable(possible && free);
    gift->SetInteractable(possible && affordable);
    // Only the first obstacle is named: a busy disciple hides a lack of funds. With no obstacle
    // the notice keeps its text.
    if (!possible) {
        notice->SetText(possible.message);
    } else if (!free) {
        notice->SetText("准假需先解除占用：" + free.message);
    } else if (!affordable) {
        notice->SetText("灵资不足 100，可选择免费谈心或准假。");
    }
}

void SectDiscipleLifePanel::Care(std::string_view action) {
    const Outcome cared = Game::Apply(
        [&](GameState& state) { return SectDiscipleAutonomyService::Care(state.sect, discipleId, action); });
    Refresh();
    // Set after Refresh, which may write a notice of its own and would replace this outcome.
    // Failures are reported the same way as successes.
    notice->SetText(cared.message);
}
