/*
 * Fills a fixed stack of cards from the current mission offers and sends a chosen member on one of
 * them. Build creates the widgets once, and Refresh rewrites or hides them from state. A card's
 * button passes its index to Dispatch, which opens the member selector; the selector's callback
 * then changes the state through Mutate. Cards and offers are matched by index alone.
 */
#include "sect/screens/sect_missions_page.h"

#include "base/lists.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_missions.h"
#include "sect/screens/sect_member_selector.h"
#include "sect/screens/sect_release_art.h"

using namespace SectScreen;

namespace {

// Offers past the third get no card, and the layout in Build has room for just this many.
constexpr int kRowCount = 3;
using WordPair = std::pair<std::string_view, std::string_view>;
constexpr WordPair kRewardWords[] = {
    {"funds:", "灵资"}, {"materials:", "灵材"}, {"prestige:", "声望"}, {"supplies:", "灵粮"}};

// Null when there is no offer at the index or no config for its id; both callers handle the two
// cases alike.
const SectMissionConfig* Offer(int index) {
    const std::string* id = At(Sect().missionOffers, index);
    return id ? Configs().Mission(*id) : nullptr;
}

/// In words, with the third reward starting a new line.
std::string RewardText(std::string reward) {
    // Each search restarts at the beginning, which ends because no replacement word contains a
    // key.
    for (const auto& [key, word] : kRewardWords)
        for (size_t at; (at = reward.find(key)) != std::string::npos;) reward.replace(at, key.size(), word);
    // Counts the reward that follows each bar: "funds:50|materials:3|prestige:2" puts a wide space
    // before the second and a line break before the third. A fourth gets a wide space again.
    int part = 1;
    for (size_t at; (at = reward.find('|')) != std::string::npos;) reward.replace(at, 1, ++part == 3 ? "\n" : "　");
    return reward;
}

std::string ActiveMissionText() {
    const auto& runs = Sect().activeMissions;
    if (runs.empty()) return "进行中：暂无";
    std::string text = fmt::format("进行中 {}项", runs.size());
    // The heading counts all runs but two at most are listed, so five runs give "进行中 5项" and two
    // lines.
    for (int i = 0; i < std::min(2, Count(runs)); ++i) {
        const auto& run = runs[i];
        const SectMissionConfig* mission = Configs().Mission(run.missionId);
        text += fmt::format("\n{} · {} · 剩余{}回合", run.memberName.empty() ? run.memberId : run.memberName,
                            mission ? mission->name : run.missionId, run.remainingTurns);
    }
    return text;
}

void Dispatch(int offer) {
    // The index is captured by value because the selector keeps this callback after Dispatch has
    // returned.
    const auto dispatch = [offer](const std::string& kind, const std::string& id) {
        Mutate(
            [&](GameState& state) {
                return SectService::DispatchMission(state, Game::Configs(), Configs(), offer, kind, id);
            },
            SectGuideService::kMission);
    };
    const SectMissionConfig* mission = Offer(offer);
    Find<SectMemberSelector>().Open({.title = "派遣 · " + (mission ? mission->name : "宗门事务"),
                                     .chosen = dispatch,
                                     .hint = "点击门人即可完成选择\n成功率以派遣时为准",
                                     .mission = mission});
}

}  // namespace

SectMissionsPage& SectMissionsPage::Build(Node& page) {
    SectMissionsPage& self = page.Add<SectMissionsPage>();
    self.dispatcherText = kit::Banner(page.AddChild("Dispatcher").Place(0.08f, 0.93f, 0.92f, 0.985f));
    for (int i = 0; i < kRowCount; ++i) {
        // Tops fall at 0.92, 0.675 and 0.43, each card 0.235 high, so the last ends at 0.195, just
        // above the active missions at 0.18.
        const float top = 0.92f - 0.245f * static_cast<float>(i);
        Node& card = kit::Panel(page.AddChild(fmt::format("Mission{}", i)).Place(0.03f, top - 0.235f, 0.97f, top));
        self.rows.push_back({card, kit::Icon(card.AddChild("MissionPlaceholder").Place(0.03f, 0.15f, 0.21f, 0.85f)),
                             kit::Body(card.AddChild("Info").Place(0.23f, 0.1f, 0.72f, 0.9f), "", Align::Left)});
        kit::Caption(card.AddChild("Chance").Place(0.72f, 0.55f, 0.97f, 0.75f), "选人后查看成功率", Align::Center);
        // Only the index is bound, so the offer is looked up at the click and the button serves
        // whatever Refresh last put there.
        kit::SecondaryButton(card.AddChild("Dispatch").Place(0.74f, 0.2f, 0.95f, 0.52f), "派遣").OnClick([i] {
            Dispatch(i);
        });
    }
    self.emptyNotice = kit::Panel(page.AddChild("Empty").Place(0.1f, 0.35f, 0.9f, 0.8f));
    kit::EmptyState(self.emptyNotice->AddChild("Notice"), "Art/SectRelease/nav_missions",
                    "本轮事务已派完\n结束回合后刷新可派遣事务。");
    Node& active = kit::Panel(page.AddChild("ActiveMissions").Place(0.03f, 0.015f, 0.97f, 0.18f));
    self.activeMissionText = kit::Body(active.AddChild("Text").Fill(Insets::All(kit::kMargin)), "", Align::Center);
    return self;
}

void SectMissionsPage::Refresh() {
    const bool none = Sect().missionOffers.empty();
    dispatcherText->SetText(none ? "本轮事务已派完，进行中事务见下方。" : "先点“派遣”，再选择执行门人");
    emptyNotice->SetActive(none);
    for (int i = 0; i < kRowCount; ++i) {
        const SectMissionConfig* mission = Offer(i);
        rows[i].card->SetActive(mission != nullptr);
        // A hidden card keeps its old picture and text until an offer fills it again.
        if (!mission) continue;
        SectReleaseArt::Assign(*rows[i].picture, SectReleaseArt::Mission(mission->category));
        rows[i].text->SetText(fmt::format("{} · {}\n{}回合　建议 {}　风险 {}\n奖励 {}", mission->name,
                                          mission->category, mission->duration, mission->requiredPower, mission->risk,
                                          RewardText(mission->reward)));
    }
    activeMissionText->SetText(ActiveMissionText());
}
