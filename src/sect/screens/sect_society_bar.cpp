/*
 * Lays out a row of three buttons, each opening its own popup: diplomacy, tournament and shop.
 * Build creates the popups and their rows once; Refresh then rewrites the texts and button states
 * from the current state. The lists `factions` and `goods` tie each row to its config entry, the
 * first by pointer and the second by position.
 */
#include "sect/screens/sect_society_bar.h"

#include "base/number_format.h"
#include "sect/world/sect_society_service.h"
#include "ui/kit/rewards.h"

using namespace SectScreen;
using namespace SectSocietyService;

namespace {

/// Adds a popup and the button that opens it. Returns the popup's card.
Node& AddPopup(Node& bar, Node& sectRoot, std::string_view name, std::string_view title, float height,
               bool needsDiplomacy = true) {
    // The name also forms the node names: "Shop" gives SectShopPopup here and ShopEntry on the
    // bar.
    Node& root = sectRoot.AddChild(fmt::format("Sect{}Popup", name));
    const auto window = kit::Window(root, title, {980, height});
    window.close->OnClick([&root] { root.SetActive(false); });
    Text& hint = kit::Caption(window.card->AddChild("ActionHint").Place(0.06f, 0.04f, 0.94f, 0.1f), "", Align::Center);
    kit::SecondaryButton(bar.AddChild(fmt::format("{}Entry", name)), title).OnClick([&root, &hint, needsDiplomacy] {
        // Checked at each opening, so the hint follows the present state and replaces the answer
        // an earlier action left there. A locked popup still opens and shows its condition; the
        // shop passes false and skips the check.
        const bool open = !needsDiplomacy || DiplomacyUnlocked(Sect(), Configs());
        hint.SetText(open ? "点击操作可查看条件或执行。" : "控制第2域至少一处疆域后开放");
        kit::Open(root);
    });
    return *window.card;
}

/// Runs a rule and keeps its answer on the card's hint line, since the popup covers the message line.
void MutateWithHint(Node& card, const Mutation& rule) {
    // The rule is wrapped because Mutate returns only success or failure, while the message is
    // known inside. The outcome is passed on unchanged, so saving and the usual message work as
    // for any other rule. The card must have the ActionHint child that AddPopup gives it, as the
    // result of the search is used unchecked.
    Mutate([&](GameState& state) {
        Outcome outcome = rule(state);
        card.Find<Text>("ActionHint")->SetText(outcome.message);
        return outcome;
    });
}

/// Goods for the sect itself have no reward, and are named after their resource.
void ShowGoods(Node& icon, const SectShopItem& item) {
    if (item.reward.empty()) {
        kit::Icon(icon, "Icons/" + item.id);
    } else {
        // The icon goes by the part of the reward before the first colon. Without a colon, find
        // gives npos and substr takes the whole string.
        kit::Icon(icon).SetSprite(kit::RewardIcon(item.reward.substr(0, item.reward.find(':'))));
    }
}

Node& AddList(Node& card, std::string_view name) {
    // Leaves room for the hint, which ends at 0.1, and for the line above the list, which starts
    // at 0.86.
    Node& scroll = card.AddChild(name).Place(0.05f, 0.105f, 0.95f, 0.85f);
    kit::ScrollColumn(scroll);
    return *scroll.FindDeep("Content");
}

std::string FactionText(const SectFactionConfig& faction) {
    const SectDiplomacyState* found = Relation(Sect(), SectOwner::kPlayer, faction.id);
    // A faction with no record yet is shown with a default one, so the row never lacks a relation
    // value. A treaty other than alliance or war reads as 中立.
    const SectDiplomacyState record = found ? *found : SectDiplomacyState{};
    const char* treaty = record.treaty == "alliance" ? "盟约" : record.treaty == "war" ? "交战" : "中立";
    return fmt::format("{} · {} · 关系 {}\n{}", faction.name, treaty, record.relation, faction.description);
}

std::string TournamentText(const SectTournamentState& tournament, bool unlocked) {
    std::string text = unlocked ? fmt::format("第{}届 · 第{}回合结算", tournament.season, tournament.nextTurn)
                                : "控制第2域至少一处疆域后开放";
    text += "\n\n以当前编队战力、宗门声望与控制疆域综合排名。\n每四回合一届，名次越高，宗门贡献越多。";
    // Until a tournament has been settled there is no last result to show. After that, a rank of 0
    // reads as not entered and a rank of 3 as 第3名.
    if (tournament.lastResolvedTurn <= 0) return text;
    return text + "\n\n上届成绩：" +
           (tournament.playerRank <= 0 ? "未报名" : fmt::format("第{}名", tournament.playerRank));
}

}  // namespace

SectSocietyBar& SectSocietyBar::Build(Node& bar, Node& sectRoot) {
    SectSocietyBar& self = bar.Add<SectSocietyBar>();
    bar.Add<RowLayout>(StackOptions{.spacing = kit::kGap, .equal = true});
    self.BuildDiplomacy(AddPopup(bar, sectRoot, "Diplomacy", "宗门外交", 1500));
    self.BuildTournament(AddPopup(bar, sectRoot, "Tournament", "宗门大比", 900));
    self.BuildShop(AddPopup(bar, sectRoot, "Shop", "贡献商店", 1500, false));
    return self;
}

void SectSocietyBar::BuildDiplomacy(Node& card) {
    diplomacySummary = kit::Caption(card.AddChild("Summary").Place(0.06f, 0.86f, 0.94f, 0.94f));
    Node& list = AddList(card, "DiplomacyScroll");
    for (const SectFactionConfig& faction : Configs().Factions) {
        // The player's own sect and the neutral side get no row. Rows are numbered by the entries
        // stored so far, so the skipped ones leave no gaps.
        if (faction.id == SectOwner::kPlayer || faction.id == "neutral") continue;
        Node& row = kit::Card(list.AddChild(fmt::format("Faction{}", factions.size())).SetHeight(260));
        // Keeps the address of the config entry, and the handlers below refer to the same entry,
        // so the faction list must not be rebuilt or moved while this page exists.
        factions.emplace_back(&faction, kit::Body(row.AddChild("Info").Place(0.04f, 0.38f, 0.96f, 0.93f)));
        // The three rules share one signature, so a plain function pointer serves them all. The
        // handler copies that pointer, because this helper ends with the loop pass; `card` and
        // `faction` refer to objects outside the loop.
        const auto action = [&](const char* name, const char* label, float x, decltype(&SendGift) rule) {
            kit::SmallButton(row.AddChild(name).Place(x, 0.07f, x + 0.28f, 0.36f), label)
                .OnClick([&card, &faction, rule] {
                    MutateWithHint(card, [&](GameState& state) { return rule(state.sect, Configs(), faction.id); });
                });
        };
        // Refresh does not lock these three buttons. A rule that refuses gives its reason on the
        // hint line instead.
        action("Gift", "赠礼", 0.05f, SendGift);
        action("Alliance", "结盟", 0.36f, FormAlliance);
        action("War", "宣战", 0.67f, DeclareWar);
    }
}

void SectSocietyBar::BuildTournament(Node& card) {
    kit::Icon(card.AddChild("Icon").Place(0.35f, 0.7f, 0.65f, 0.9f), "Icons/prestige");
    tournamentSummary = kit::Body(card.AddChild("Summary").Place(0.08f, 0.24f, 0.92f, 0.69f), "", Align::Center);
    registerButton = kit::PrimaryButton(card.AddChild("Register").Place(0.25f, 0.115f, 0.75f, 0.23f));
    registerButton->OnClick([&card] {
        MutateWithHint(card, [](GameState& state) { return RegisterTournament(state, Game::Configs(), Configs()); });
    });
}

void SectSocietyBar::BuildShop(Node& card) {
    contribution = kit::Heading(card.AddChild("Contribution").Place(0.06f, 0.86f, 0.94f, 0.94f), "", Align::Center);
    Node& list = AddList(card, "ShopScroll");
    for (const SectShopItem& item : ShopItems()) {
        Node& row = kit::Card(list.AddChild(fmt::format("Item{}", goods.size())).SetHeight(180));
        ShowGoods(row.AddChild("Icon").Place(0.03f, 0.16f, 0.17f, 0.84f), item);
        Button& buy = kit::SmallButton(row.AddChild("Buy").Place(0.77f, 0.28f, 0.97f, 0.72f), "兑换");
        // The id is copied into the handler, which looks at the state only when clicked.
        buy.OnClick([id = item.id] { Mutate([&](GameState& state) { return Buy(state, Configs(), id); }); });
        goods.emplace_back(kit::Body(row.AddChild("Info").Place(0.2f, 0.08f, 0.75f, 0.92f), "", Align::Left), buy);
    }
}

void SectSocietyBar::Refresh() {
    const SectState& sect = Sect();
    const bool unlocked = DiplomacyUnlocked(sect, Configs());
    diplomacySummary->SetText(unlocked ? "关系达到60可缔结六回合盟约；敌对宗门会争夺边境，盟友可参与联合攻势。"
                                       : "控制第2域至少一处疆域后开放宗门外交。");
    for (const auto& [faction, text] : factions) text->SetText(FactionText(*faction));
    tournamentSummary->SetText(TournamentText(sect.tournament, unlocked));
    // Only the label tells that the player is registered; the button stays clickable, and the rule
    // answers a further click.
    registerButton->SetLabel(sect.tournament.registered ? "已报名 · 等待结算" : "报名本届大比");
    contribution->SetText(
        fmt::format("宗门贡献 {}　·　第{}届限购", FormatNumber(sect.contribution), sect.tournament.season));
    const int region = MaxReachedRegion(sect, Configs());
    for (size_t i = 0; i < goods.size(); ++i) {
        // Row i was built from item i, so ShopItems() must keep its order and length after Build;
        // otherwise texts and locks would land on the wrong rows.
        const SectShopItem& item = ShopItems()[i];
        const auto& [text, buy] = goods[i];
        const int bought = BoughtThisSeason(sect, item.id);
        text->SetText(
            fmt::format("{}\n{}\n贡献 {} · 本届 {}/{}", item.name, item.description, item.cost, bought, item.limit));
        // All three conditions must hold, and an exact amount is enough. With a limit of 2, a cost
        // of 100 and a contribution of 100, an item of a reached region can be bought after 1
        // purchase this season but not after 2.
        buy->SetInteractable(region >= item.unlockRegion && bought < item.limit && sect.contribution >= item.cost);
    }
}
