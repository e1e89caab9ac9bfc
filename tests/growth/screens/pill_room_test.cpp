#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "growth/screens/alchemy_module.h"
#include "support/played_game.h"
#include "ui/red_dots/red_dot_badge.h"

namespace {

/// What the three actions offer.
struct Buttons {
    bool brew, batch, use;
    std::string useLabel;
    bool operator==(const Buttons&) const = default;
};

void PrintTo(const Buttons& b, std::ostream* os) {
    *os << "brew " << b.brew << ", batch " << b.batch << ", use " << b.use << " \"" << b.useLabel << "\"";
}

class PillRoom : public PlayedGame {
protected:
    void SetUp() override { Play("enter \n tap 导航_洞府 \n tap 洞府/Tab1"); }

    Node& Room() { return The<AlchemyModule>().GetNode(); }
    Button& ButtonOf(std::string_view name) { return *Room().FindDeep(name)->Get<Button>(); }
    std::string TextOf(std::string_view name) { return Room().FindDeep(name)->FirstBelow<Text>()->PlainText(); }

    /// How a recipe of the column looks: the chosen frame, the dot, and whether its icon is greyed out.
    struct Recipe {
        bool selected, dot, grey;
        bool operator==(const Recipe&) const = default;
    };
    Recipe RecipeAt(int index) {
        const Node& row = *Room().FindDeep(fmt::format("Recipe{}", index));
        const RedDotBadge* dot = row.FirstBelow<RedDotBadge>();
        return {row.Find("Selected")->IsActive(), dot && dot->GetNode().IsActive(),
                row.Find<Image>("Icon")->GetColor().r < 0.5f};
    }

    Buttons Shown() {
        return {ButtonOf("Brew").Interactable(), ButtonOf("BatchBrew").Interactable(), ButtonOf("Use").Interactable(),
                ButtonOf("Use").Label()->GetText()};
    }
};

// A new player's mastery is 1: the first recipe is known, and two herbs brew a furnace of one pill.
TEST_F(PillRoom, TheDetailTellsCostOutputAndStock) {
    Play(R"(set herbs 8
            set inventory [{"id":"eq_wood_sword","instanceId":"gear_1","amount":1}])");
    EXPECT_EQ(TextOf("Cost"), "炼制消耗\n灵草（8/2）");
    EXPECT_EQ(TextOf("Effect"), "炼制产出\n聚气散 ×1\n丹室 1阶 · 温养丹蕴 +2/枚");
    EXPECT_EQ(TextOf("Status"), "已参悟");
    EXPECT_EQ(TextOf("Inventory"), "持有 0 枚\n当前境界已服 0（前 5 枚药性满）");
    EXPECT_EQ(Shown(), (Buttons{true, true, false, "当前不可服用"}));

    Play("tap PillRoom/Brew \n set furnaceLevel 4");
    EXPECT_EQ(TextOf("Cost"), "炼制消耗\n灵草（6/2）");
    EXPECT_EQ(TextOf("Effect"), "炼制产出\n聚气散 ×2\n丹室 4阶 · 温养丹蕴 +2/枚");
    EXPECT_EQ(TextOf("Inventory"), "持有 1 枚\n当前境界已服 0（前 5 枚药性满）");
    EXPECT_EQ(Shown(), (Buttons{true, true, true, "服用"}));

    // Exactly the cost still brews; one herb fewer brews neither one furnace nor a batch.
    Play("set herbs 2");
    EXPECT_EQ(Shown(), (Buttons{true, true, true, "服用"}));
    Play("set herbs 1");
    EXPECT_EQ(TextOf("Cost"), "炼制消耗\n灵草（1/2）");
    EXPECT_EQ(Shown(), (Buttons{false, false, true, "服用"}));
}

// Mastery is the realm index plus the room's level. A recipe beyond it can be neither brewed nor taken, even with
// herbs and pills at hand; a beast pill is fed elsewhere.
TEST_F(PillRoom, ARecipeBeyondTheMasteryIsClosed) {
    Play(R"(set herbs 100
            set furnaceLevel 5
            set realmIndex 2
            set inventory [{"id":"pill_heart","amount":2},{"id":"pill_soul","amount":2},{"id":"pill_beast","amount":2}]
            see 丹道造诣 7
            tap Recipe13)");
    EXPECT_EQ(TextOf("Status"), "未参悟");
    EXPECT_EQ(Shown(), (Buttons{false, false, false, "服用"}));
    Play("tap PillRoom/Brew \n expect herbs 100");

    Play("tap Recipe12");
    EXPECT_EQ(TextOf("Status"), "已参悟");
    EXPECT_EQ(Shown(), (Buttons{true, true, true, "服用"}));

    Play("tap Recipe17");
    EXPECT_EQ(Shown(), (Buttons{true, true, false, "前往灵兽喂养"}));
}

// A new player's mastery of 1 knows the first recipe and the beast pill; the body pill needs 2.
TEST_F(PillRoom, TheRecipeColumnMarksTheChosenTheUnknownAndTheBrewable) {
    Play("set herbs 2");
    EXPECT_EQ(RecipeAt(0), (Recipe{.selected = true, .dot = true, .grey = false}));
    EXPECT_EQ(RecipeAt(9), (Recipe{.selected = false, .dot = false, .grey = true}));
    EXPECT_EQ(RecipeAt(17), (Recipe{.selected = false, .dot = true, .grey = false}));
    EXPECT_TRUE(Contains(Room().FindDeep("Cost")->FirstBelow<Text>()->GetText(), "<color=#3b6d11>2</color>"));

    Play("tap Recipe9 \n set herbs 1");
    EXPECT_EQ(RecipeAt(0), (Recipe{.selected = false, .dot = false, .grey = false}));
    EXPECT_EQ(RecipeAt(9), (Recipe{.selected = true, .dot = false, .grey = true}));
    EXPECT_TRUE(Contains(Room().FindDeep("Cost")->FirstBelow<Text>()->GetText(), "<color=#a32d2d>1</color>"));
}

}  // namespace
