#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "equipment/screens/equipment_module.h"
#include "support/played_game.h"

namespace {

class ForgeRoom : public PlayedGame {
protected:
    ForgeRoom() {
        Play(R"(enter
                set inventory [{"id":"pill_gather_qi","amount":1}]
                set equippedWeapon ""
                set equippedArmor ""
                set ore 100
                set spiritStones 0
                tap 洞府
                tap 洞府/Tab2)");
    }

    const Node& Room() { return The<EquipmentModule>().GetNode(); }
    bool Dotted(std::string_view tab) {
        const Node* dot = Room().FindDeep(tab)->FindDeep("RedDot");
        return dot && dot->IsActive();
    }
};

// Each tab's dot tells whether anything of its own kind can be forged, whichever tab is shown.
TEST_F(ForgeRoom, EachTabsDotTellsOfItsOwnBlueprints) {
    EXPECT_TRUE(Dotted("Category0"));
    EXPECT_FALSE(Dotted("Category2")) << "an artifact takes spirit stones";
    Play("set spiritStones 5000");
    EXPECT_TRUE(Dotted("Category2"));
    Play("set ore 0");
    EXPECT_FALSE(Dotted("Category0"));
}

// A blueprint not yet learnt is greyed; the product line names kind, tier and quality; the recast window opens only
// once there is a piece to recast.
TEST_F(ForgeRoom, ShowsWhatABlueprintMakesAndGreysWhatIsNotLearnt) {
    const auto tint = [this](int blueprint) {
        return Room().FindDeep(fmt::format("Blueprint{}", blueprint))->Find("Icon")->Get<Image>()->GetColor();
    };
    EXPECT_EQ(tint(1), kWhite);
    EXPECT_EQ(tint(13), (Color{0.45f, 0.45f, 0.45f, 1}));
    const auto recast = [this] { return Room().FindDeep("Recast")->Get<Button>()->Interactable(); };
    EXPECT_FALSE(recast());

    Play("tap Blueprint1 \n see 攻击 +8 \n tap ForgeRoom/Detail/Inner/Forge");
    EXPECT_TRUE(recast());
    Play(R"(tap Category2
            see 承露葫芦
            see 御器负载 1\n类型 法宝　品阶 1　品质)");
}

}  // namespace
