/*
 * Builds one real unit card in a running game's scene and reads back what its parts show. A test
 * binds a snapshot, may then change health, statuses or the defeat state, and looks up texts, bars
 * and icons by the name of their node. Bind starts the card afresh, which lets one card serve
 * several cases in a row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_records.h"
#include "battle_screen/battle_unit_view.h"
#include "drive/driver.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

class UnitCard : public testing::Test {
protected:
    UnitCard() : card(BattleUnitView::Build(game.Session().GetScene().Root().AddChild("Card"))) {}

    // The lookups are dereferenced unchecked, so a part's name must exist in the card, hidden or
    // not.
    std::string TextOf(std::string_view part) const { return card.GetNode().Find<Text>(part)->GetText(); }
    bool Shown(std::string_view part) const { return card.GetNode().Find(part)->IsShown(); }
    float Bar() const { return card.GetNode().Find<Slider>("Hp")->Value(); }

    // Must stay declared before card: members are initialised in this order, and the constructor
    // builds the card inside this game's scene.
    Driver game;
    BattleUnitView& card;
};

TEST_F(UnitCard, TheHpTextNeverShowsLessThanNothing) {
    // A maximum of 0 gives a full bar instead of a division by zero, and the unit does not count
    // as defeated while its health is above zero.
    const struct {
        int hp, maxHp;
        std::string_view text;
        float bar;
    } cases[] = {{5, 0, "5/0", 1}, {40, 160, "40/160", 0.25f}, {160, 160, "160/160", 1}};
    for (const auto& [hp, maxHp, text, bar] : cases) {
        card.Bind({.maxHp = maxHp, .hp = hp, .playerSide = true}, nullptr);
        EXPECT_EQ(TextOf("HpText"), text);
        EXPECT_FLOAT_EQ(Bar(), bar) << text;
        EXPECT_FALSE(card.Defeated()) << text;
    }
    card.Bind({.maxHp = 100, .hp = 100, .playerSide = true}, nullptr);
    card.SetHp(-3, 100);
    EXPECT_EQ(TextOf("HpText"), "0/100");
    EXPECT_FLOAT_EQ(Bar(), 0);
}

TEST_F(UnitCard, AUnitBoundFallenWearsTheWordOfItsSide) {
    // The side is looked at before the role: a fallen 首领 on the player's side is still 重伤, and
    // only an enemy 首领 is 伏诛.
    const struct {
        bool playerSide;
        std::string role;
        std::string_view word;
    } cases[] = {{true, "", "重伤"},
                 {true, "首领", "重伤"},
                 {false, "首领", "伏诛"},
                 {false, "输出", "已败"},
                 {false, "", "已败"}};
    for (const auto& [playerSide, role, word] : cases) {
        card.Bind({.enemyRole = role, .maxHp = 100, .hp = 0, .playerSide = playerSide}, nullptr);
        EXPECT_TRUE(card.Defeated());
        EXPECT_TRUE(Shown("DefeatLabel"));
        EXPECT_EQ(TextOf("DefeatLabel"), word) << role;
        EXPECT_FALSE(Shown("Hp")) << word;
        EXPECT_FALSE(Shown("HpText")) << word;
    }
    card.Bind({.maxHp = 100, .hp = 1}, nullptr);
    EXPECT_FALSE(card.Defeated());
    EXPECT_FALSE(Shown("DefeatLabel"));
    EXPECT_TRUE(Shown("Hp"));
}

TEST_F(UnitCard, TheNameLineTellsElementRowAndRole) {
    // INHERIT and a blank element both read as 无, and a missing row reads as 前排. The role is added
    // only where there is one.
    const struct {
        BattleUnitSnapshot unit;
        std::string_view tail;
    } cases[] = {
        {{.name = "狐", .element = "INHERIT", .enemyRole = "首领"}, "[无·前排·首领]"},
        {{.name = "狐", .element = " ", .playerSide = true}, "[无·前排]"},
        {{.name = "狐", .element = "火", .row = "后排"}, "[火·后排]"},
    };
    for (const auto& [unit, tail] : cases) {
        card.Bind(unit, nullptr);
        EXPECT_THAT(TextOf("Name"), StartsWith("狐")) << "no colour without a quality";
        EXPECT_THAT(TextOf("Name"), EndsWith(tail));
    }
    // Five characters are cut to three and an ellipsis, while four still fit.
    const std::pair<std::string, std::string_view> players[] = {{"一二三四五", "一二三…"}, {"一二三四", "一二三四"}};
    for (const auto& [name, shown] : players) {
        card.Bind({.id = "player", .name = name, .playerSide = true}, nullptr);
        EXPECT_THAT(TextOf("Name"), StartsWith(std::string(shown) + "\n")) << name;
    }
}

TEST_F(UnitCard, TheTraitsListTheRatesAndATaunt) {
    // The eight rates all differ, so two figures swapped in the text would fail.
    BattleUnitSnapshot unit{.hitRate = 1, .dodgeRate = 2, .comboRate = 3, .counterRate = 4};
    unit.spellPower = 5;
    unit.spellHitRate = 6;
    unit.spellCritRate = 7;
    unit.spellResistance = 8;
    card.Bind(unit, nullptr);
    EXPECT_EQ(TextOf("Trait"), "物 命1 闪2 连3 反4\n法 威5 命6 会7 抗8");
    unit.taunt = true;
    card.Bind(unit, nullptr);
    EXPECT_EQ(TextOf("Trait"), "物 命1 闪2 连3 反4\n法 威5 命6 会7 抗8\n嘲讽：优先承受攻击");
}

TEST_F(UnitCard, OnlyTheFourKnownStatusesShowAndARemovalWins) {
    card.Bind({.maxHp = 100, .hp = 100}, nullptr);
    // Names are trimmed and matched without regard to case. The stun is both added and removed in
    // one call, and the removal wins whatever the order inside the lists.
    card.ApplyStatusChanges(" Burn |stun|fire|slow", "stun");
    EXPECT_TRUE(Shown("StatusIcons/Status_Burn"));
    EXPECT_TRUE(Shown("StatusIcons/Status_Slow"));
    EXPECT_FALSE(Shown("StatusIcons/Status_Stun"));
    EXPECT_FALSE(Shown("StatusIcons/Status_Poison"));
    card.Bind({.maxHp = 100, .hp = 100}, nullptr);
    EXPECT_FALSE(Shown("StatusIcons/Status_Burn")) << "a new battle starts clean";
}

TEST_F(UnitCard, OnlyAForcedResetLiftsADefeat) {
    card.Bind({.enemyRole = "首领", .maxHp = 100, .hp = 100}, nullptr);
    // The unit was bound with full health, so the defeat comes from this call and not from its hp.
    // That is why an unforced reset has something to preserve.
    card.PlayDefeatState(4);
    game.Run("wait 0.2");
    EXPECT_TRUE(Shown("DefeatLabel"));
    card.ResetVisual(false);
    EXPECT_TRUE(card.Defeated());
    EXPECT_TRUE(Shown("DefeatLabel"));
    card.ResetVisual(true);
    EXPECT_FALSE(card.Defeated());
    EXPECT_FALSE(Shown("DefeatLabel"));
    EXPECT_TRUE(Shown("HpText"));
    EXPECT_FALSE(Shown("RoleIcon"));
}

}  // namespace
