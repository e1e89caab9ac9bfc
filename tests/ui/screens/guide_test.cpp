/*
 * Tests the beginner's guide at two levels. The GuideActions tests call the rules directly on a
 * state: what a step grants before it starts and when its condition is met. The Guide tests put
 * their own rows in place of the guide's table, log in through a Driver, and check the mask, tip
 * and card and the stored guideStep, which moves on as steps are taken, passed or skipped. Node
 * rectangles are compared in the units of the mask, where y grows upward.
 */
#include <gtest/gtest.h>

#include <optional>

#include "drive/driver.h"
#include "drive/hands.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene.h"
#include "engine/text/text_block.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "modes/adventure/rules/cave_economy.h"
#include "support/running_game.h"
#include "ui/guide/guide_action_service.h"
#include "ui/guide/guide_module.h"

namespace {

TEST(GuideActions, StonesAreGrantedOnceButTopUpsRepeat) {
    GameState state = NewState();
    const GuideConfig battle{.targetPath = "Map/Challenge", .condition = "battle_win"};
    // Without stamina the first call helps and the second finds nothing lacking. At 1 it tops up
    // to 2 again, but the stones still stand at 800, as a second grant would have raised them.
    state.stamina = 0;
    EXPECT_TRUE(GuideActionService::PrepareStep(state, SmallConfigs(), battle, 0));
    EXPECT_FALSE(GuideActionService::PrepareStep(state, SmallConfigs(), battle, 0));
    state.stamina = 1;
    EXPECT_TRUE(GuideActionService::PrepareStep(state, SmallConfigs(), battle, 0));
    EXPECT_EQ(state.stamina, 2);
    EXPECT_EQ(state.spiritStones, 800);
}

TEST(GuideActions, TheCaveIsFilledWithAnHoursIncomeOnce) {
    RunningGame game;
    const GuideConfig income{.condition = "cave_collected"};
    EXPECT_TRUE(GuideActionService::PrepareStep(game.State(), game.Configs(), income, game.host.utc));
    // The last collection is moved to an hour before now, so that there is an hour's income to
    // collect.
    EXPECT_EQ(game.State().stoneLastCollectUtcTicks, game.host.utc - Hours(1));
    // Five hours later the step is refused, so the filling depends on having been done and not on
    // the time gone by.
    EXPECT_FALSE(GuideActionService::PrepareStep(game.State(), game.Configs(), income, game.host.utc + Hours(5)));
}

/// The game with a guide of these rows.
Driver GuidedBy(const std::string& rows,
                const std::string& header = "step,title,body,module,targetPath,condition,mode,advance,scope") {
    // Rows and header are captured by copy, so the function kept in the options does not depend on
    // how long the caller's strings live.
    return Driver({.arrange = [rows, header](TestHost& host) {
        host.resources["Veyrhold/Configs/guide.csv"] = header + "\n" + rows;
    }});
}

/// With the name of what to do, which the tip shows after "目标：".
Driver GuidedWithTargetsBy(const std::string& rows) {
    // The extra column stands between body and module, so these rows have one field more than
    // those for GuidedBy.
    return GuidedBy(rows, "step,title,body,target,module,targetPath,condition,mode,advance,scope");
}

// A failed ASSERT returns only from this helper; the test is marked as failed but goes on after
// the call.
void Play(Driver& driver, std::string_view script) {
    const Outcome played = driver.Run(script);
    ASSERT_TRUE(played) << played.message;
}

// Tapping the first target opens the panel that the second step asks for, so that step is already
// met and the guide goes straight to 3/3. After the last of three rows guideStep is 3, one past
// the last index.
TEST(Guide, AStrongStepLetsOnlyItsTargetThroughAndMetStepsArePassed) {
    Driver driver = GuidedBy(
        "0,看日课,,,全局顶栏/Daily,,strong,click,global\n"
        "1,已做过,,,全局顶栏/Naji,panel_日课,strong,condition,global\n"
        "2,去吧,,,,,info,click,panel\n");
    Play(driver, "login \n see 看日课");
    EXPECT_FALSE(Hands::TryTap(driver.Session(), "游历"));
    Play(driver, "tap 全局顶栏/Daily \n wait 0.2 \n see 3/3 \n tap 完成指引 \n see 问道指引完成 \n expect guideStep 3");
}

TEST(Guide, ASoftStepDimsTheScreenButLetsEveryTapThrough) {
    Driver driver = GuidedBy("0,看日课,,,全局顶栏/Daily,,soft,click,global\n");
    Play(driver, "login \n see 看日课");
    // The same tap that a strong step holds back gets through here.
    EXPECT_TRUE(Hands::TryTap(driver.Session(), "游历"));
}

/// The hole that the four blockers leave, in the mask's own units.
Rect Hole(const Node& mask) {
    // Each side of the hole is the inner edge of a blocker: its left is where BlockLeft ends, its
    // bottom where BlockBottom ends. The values follow the order of Rect: left, bottom, right,
    // top.
    const auto edge = [&](const char* blocker) { return mask.Find(blocker)->RectIn(mask); };
    return {edge("BlockLeft").right, edge("BlockBottom").top, edge("BlockRight").left, edge("BlockTop").bottom};
}

TEST(Guide, TheMaskFramesItsTargetWithAMarginAndPointsAtItFromTheRoomierSide) {
    const struct {
        const char* mode;
        Vec2 anchor, offset, size;
        float margin;
        Vec2 frame;
        const char* pointer;
        float shade;
    } cases[] = {
        {"strong", Anchor::Center, {0, 400}, {200, 100}, 20, {240, 140}, "点击此处  ↑", 0.42f},
        {"soft", Anchor::Center, {0, -400}, {200, 100}, 24, {248, 148}, "点击此处  ↓", 0.14f},
        // Nearly off the left edge, the hole is cut to 22 wide, and the frame kept at 30.
        {"strong", Anchor::Left, {-48, 0}, {50, 10}, 20, {30, 50}, "点击此处  ↓", 0.42f},
    };
    // The frame is the target plus the margin on both sides: 200 by 100 with 20 gives 240 by 140,
    // and with 24 gives 248 by 148.
    for (const auto& [mode, anchor, offset, size, margin, frame, pointer, shade] : cases) {
        SCOPED_TRACE(testing::Message() << mode << " " << offset.x << "," << offset.y);
        Driver driver = GuidedBy(fmt::format("0,看这里,,,GuideProbe,,{},click,global\n", mode));
        Node& guide = driver.Session().GetScene().First<GuideModule>()->GetNode();
        // The probe is placed beside the guide before the login, so that the first step finds its
        // target by name.
        const Node& target = guide.Parent()->AddChild("GuideProbe").PlaceAt(anchor, offset, size);
        Play(driver, "login \n see 看这里 \n wait 0.1");

        const Node& mask = *guide.FindDeep("FocusLayer");
        const Rect screen = mask.LocalRect();
        const Rect wanted = target.RectIn(mask).Grown(margin);
        // The part of the grown target that lies off the screen is cut away. In the last case it
        // ends 2 inside the left edge, so with the margin of 20 the hole is 22 wide.
        const Rect expected{std::max(wanted.left, screen.left), std::max(wanted.bottom, screen.bottom),
                            std::min(wanted.right, screen.right), std::min(wanted.top, screen.top)};
        const Rect hole = Hole(mask);
        EXPECT_EQ(hole, expected);
        EXPECT_EQ(mask.Find("FocusFrame")->Size(), frame);
        EXPECT_EQ(mask.FindDeep("Pointer")->Find("Label")->Get<Text>()->GetText(), pointer);
        EXPECT_FLOAT_EQ(mask.Find("BlockTop")->Get<Image>()->GetColor().a, shade);
        // Only a soft step can be taken as read.
        EXPECT_EQ(mask.FindDeep("TipPanel")->Find("Next")->IsActive(), std::string_view(mode) == "soft");

        // The pointer bobs 52 beyond the hole, kept 140 from the sides; the tip lies further out, with the skip button
        // inside it.
        const bool hintsBelow = std::string_view(pointer).ends_with("↑");
        const Vec2 at = mask.Find("Pointer")->RectIn(mask).Center();
        // In the last case the hole's centre is only 11 from the edge, so the pointer is held at
        // 140 instead.
        EXPECT_FLOAT_EQ(at.x, std::clamp(hole.Center().x, screen.left + 140, screen.right - 140));
        const float base = hintsBelow ? hole.bottom - 52 : hole.top + 52;
        // The place is clamped first and the bob of up to 8 added after, so the pointer may swing
        // a little past the limit. The expected height uses the clock of the current frame, so no
        // script may run between moving the pointer and reading it.
        EXPECT_NEAR(at.y,
                    std::clamp(base, screen.bottom + 62, screen.top - 62) + 8 * std::sin(4.5f * FrameClock::Now()),
                    0.01f);
        const Rect tip = mask.Find("TipPanel")->RectIn(mask);
        const Rect skip = mask.Find("SkipGuide")->RectIn(mask);
        // The tip goes to the same side as the pointer and must not reach over the hole.
        if (hintsBelow) {
            EXPECT_LE(tip.top, hole.bottom);
        } else {
            EXPECT_GE(tip.bottom, hole.top);
        }
        EXPECT_TRUE(skip.left >= tip.left && skip.right <= tip.right && skip.bottom >= tip.bottom &&
                    skip.top <= tip.top)
            << "the skip button stands outside the tip";
    }
}

TEST(Guide, TheCardAndTheTipTellTheStepAndWhatToDoAndTheEndIsSaid) {
    // An info step is shown as a card, a soft one as a tip; with "ack" the tip is left by its own
    // button, without tapping the target.
    Driver driver = GuidedWithTargetsBy(
        "0,初入仙途,先看看四周。,点下开始指引,,,,info,click,panel\n"
        "1,看日课,每日功课。,看一眼日课,,全局顶栏/Daily,,soft,ack,global\n");
    Play(driver, "login \n see 初入仙途");
    const Node& guide = *driver.Session().GetScene().Root().Find("主界面/新手引导");
    const auto text = [&guide](std::string_view path) { return guide.Find(path)->FirstBelow<Text>()->GetText(); };
    // The card counts steps from 1, while guideStep counts from 0.
    EXPECT_EQ(text("Card/Step"), "1/2");
    EXPECT_EQ(text("Card/Body"), "先看看四周。\n\n点下开始指引");
    EXPECT_EQ(text("Card/Actions/Next"), "开始指引");
    // The card darkens the whole screen and holds it; a focus step leaves the shading to its mask.
    const Image& shade = *guide.Get<Image>();
    EXPECT_FLOAT_EQ(shade.GetColor().a, 0.82f);
    EXPECT_TRUE(shade.TakesPointer());
    Play(driver, "tap 开始指引 \n wait 0.2");
    EXPECT_FLOAT_EQ(shade.GetColor().a, 0);
    EXPECT_FALSE(shade.TakesPointer());
    // The tip puts the title in bold above the body and marks the goal with "目标：", which the card
    // leaves out.
    EXPECT_EQ(text("FocusLayer/TipPanel/Text"), "<b>看日课</b>\n每日功课。\n\n目标：看一眼日课");
    Play(driver, "tap 知道了 \n see 问道指引完成，往后仙途由你自行抉择 \n expect guideStep 2");
}

TEST(Guide, AWindowOverTheTargetHoldsTheMaskBackUntilItIsClosed) {
    Driver driver = GuidedBy(
        "0,看设置,,,全局顶栏/Settings,,strong,click,global\n"
        "1,看日课,,,全局顶栏/Daily,,strong,click,global\n");
    // The tap that finishes the first step also opens the settings window over the next target.
    // The second step has begun but must stay unseen until the window is closed.
    Play(driver, "login \n tap 全局顶栏/Settings \n wait 0.5 \n not 看日课 \n tap 全局设置窗口/Card/Close");
    Play(driver, "waitfor 看日课 \n tap 全局顶栏/Daily \n wait 0.2 \n expect guideStep 2");
}

TEST(Guide, AStepWhoseTargetIsLostCanStillBeSkipped) {
    Driver driver = GuidedBy("0,迷途,,游历,Nowhere,,strong,click,panel\n");
    // The skip button is not there after 5 seconds without a target but is after 11. Skipping
    // counts as taking the step, so the guide moves on to 1.
    Play(driver, "login \n wait 5 \n not 跳过指引 \n wait 6 \n tap 跳过指引 \n expect guideStep 1");
}

TEST(Guide, TheLoneSkipButtonStandsAsideWhileABattleIsShown) {
    Driver driver = GuidedBy("0,迷途,,游历,Nowhere,,strong,click,panel\n");
    // The wait of 11 seconds brings up the skip button first, so that its absence during the
    // battle comes from the battle.
    Play(driver, "login \n wait 11 \n see 跳过指引 \n tap 游历/Challenge \n wait 0.3 \n not 跳过指引");
    Play(driver, "tap BattleTop/Skip \n wait 2 \n tap BattleResultPanel/Card/Confirm \n wait 0.2 \n see 跳过指引");
}

TEST(Guide, AfterARestartItPointsTheWayBackIntoTheWindowOrTabThatHoldsTheTarget) {
    // In both cases the first step opens the window or tab that holds the second step's target. A
    // restart closes it again, so the guide must show the first goal once more before the second
    // can be reached.
    const struct {
        std::string rows;
        std::string script;
    } cases[] = {
        {"0,去养成,,打开养成,修炼,GrowthEntry,,strong,click,panel\n"
         "1,挑一门,,选择功法,,修行养成窗口/Panel/Categories/Category5,,strong,click,global\n",
         "waitfor 目标：打开养成 \n tap GrowthEntry \n waitfor 目标：选择功法 \n restart 60 \n login \n waitfor "
         "目标：打开养成 \n"
         "waitfor 目标：打开养成 \n tap GrowthEntry \n waitfor 目标：选择功法 \n not 目标：打开养成 \n tap Category5"},
        {"0,看契缘,,打开契缘,阵容,Tab1,,strong,click,panel\n"
         "1,写名字,,单次契缘,阵容,RecruitPage/Single,,strong,click,panel\n",
         "waitfor 目标：打开契缘 \n tap 阵容/Tab1 \n waitfor 目标：单次契缘 \n restart 60 \n login \n waitfor "
         "目标：打开契缘 \n"
         "tap 阵容/Tab1 \n waitfor 目标：单次契缘 \n tap RecruitPage/Single"},
    };
    for (const auto& [rows, script] : cases) {
        Driver driver = GuidedWithTargetsBy(rows);
        // Only the last tap in the script finishes the second step, which gives 2.
        Play(driver, "login \n" + script + "\n wait 0.2 \n expect guideStep 2");
    }
}

TEST(Guide, TheBreakthroughStepWaitsForTheRealmToRiseAndCannotBeWavedThrough) {
    Driver driver = GuidedWithTargetsBy(
        "0,突破,,突破境界,修炼,Breakthrough,realm_breakthrough,strong,condition,panel\n"
        "1,之后,,,,,info,click,panel\n");
    // Without cultivation the tap reaches the button but the realm does not rise, so the step
    // stays. The tip offers no "知道了", as that would let the player past the condition.
    Play(driver,
         "login \n waitfor 目标：突破境界 \n not 知道了 \n set cultivation 0 \n tap "
         "修炼/BreakthroughAction/Breakthrough \n wait 0.3");
    Play(driver, "expect realmStage 0 \n expect guideStep 0 \n see 目标：突破境界");
    // With 60 the breakthrough succeeds, and the risen stage takes the guide on to the next step.
    Play(driver,
         "set cultivation 60 \n tap 修炼/BreakthroughAction/Breakthrough \n wait 0.3 \n expect realmStage 1 \n expect "
         "guideStep 1");
}

TEST(GuideActions, TheFirstBreakthroughIsToldByTheRealm) {
    GameState state = NewState();
    EXPECT_FALSE(GuideActionService::IsComplete(state, "realm_breakthrough"));
    state.realmStage = 1;
    EXPECT_TRUE(GuideActionService::IsComplete(state, "realm_breakthrough"));
    state.realmStage = 0;
    // A stage of 0 in a later realm counts too: a rise in either number tells that a breakthrough
    // has been made.
    state.realmIndex = 1;
    EXPECT_TRUE(GuideActionService::IsComplete(state, "realm_breakthrough"));
}

// A strong focus shades everything but the hole around its target and holds every tap outside it; a soft one shades
// it lightly and lets the screen be used.
TEST(Guide, AStrongFocusDarkensAndHoldsAllButItsHoleWhileASoftOneOnlyShadesIt) {
    // What tells the two modes apart: the blockers' shade, the margin around the target, and
    // whether taps outside the hole are held.
    struct Mode {
        const char* name;
        float alpha;
        float margin;
        bool holds;
    };
    for (const Mode mode : {Mode{"strong", 0.42f, 20, true}, Mode{"soft", 0.14f, 24, false}}) {
        SCOPED_TRACE(mode.name);
        Driver driver = GuidedBy(fmt::format("0,突破,,修炼,Breakthrough,,{},click,panel\n", mode.name));
        Play(driver, "login \n wait 0.5");
        const Node& root = driver.Session().GetScene().Root();
        const Node& layer = *root.Find("主界面/新手引导/FocusLayer");
        const Rect screen = layer.LocalRect();
        // The expected hole comes from the real button's place, so it follows when the panel's
        // layout changes.
        const Rect hole =
            root.Find("主界面/模块容器/修炼/BreakthroughAction/Breakthrough")->RectIn(layer).Grown(mode.margin);
        // The top and bottom blockers span the whole width, while the left and right ones fill
        // only the hole's height. They meet without overlapping, as an overlap would be shaded
        // twice.
        const std::pair<const char*, Rect> blockers[] = {
            {"BlockTop", {screen.left, hole.top, screen.right, screen.top}},
            {"BlockBottom", {screen.left, screen.bottom, screen.right, hole.bottom}},
            {"BlockLeft", {screen.left, hole.bottom, hole.left, hole.top}},
            {"BlockRight", {hole.right, hole.bottom, screen.right, hole.top}}};
        for (const auto& [name, area] : blockers) {
            SCOPED_TRACE(name);
            const Node& blocker = *layer.Find(name);
            const Rect placed = blocker.RectIn(layer);
            EXPECT_TRUE(blocker.IsShown());
            for (const auto& [got, wanted] : {std::pair(placed.left, area.left),
                                              {placed.bottom, area.bottom},
                                              {placed.right, area.right},
                                              {placed.top, area.top}}) {
                EXPECT_NEAR(got, wanted, 0.5f);
            }
            const Image& shade = *blocker.Get<Image>();
            EXPECT_EQ(shade.ShownColor(), kBlack.WithAlpha(mode.alpha));
            EXPECT_EQ(shade.TakesPointer(), mode.holds);
        }
        // This button lies outside the hole, so the tap works only where the blockers let the
        // pointer through.
        EXPECT_EQ(Hands::TryTap(driver.Session(), "导航_洞府"), !mode.holds);
    }
}

TEST(Guide, AStepOnAnotherPanelIsNoWayBack) {
    Driver driver = GuidedWithTargetsBy(
        "0,去修炼,,打开养成,修炼,GrowthEntry,,strong,click,panel\n"
        "1,迷途,,无处,游历,Nowhere,,strong,click,panel\n");
    // The missing target belongs to 游历 and the first step to 修炼, so repeating the first goal would
    // lead nowhere. The guide stays at step 1 and does not show the old tip again.
    Play(driver,
         "login \n waitfor 目标：打开养成 \n tap GrowthEntry \n wait 3 \n not 目标：打开养成 \n expect guideStep 1");
}

// The skip pill sits in the tip's own row of buttons, so it covers nothing that the tip leaves to be read, whether the
// tip lies below a hole at the top or above one at the foot, with "知道了" or without. Without it, where the text's
// lines leave the pill room, as a short text does, the tip keeps its own height of 260 and covers no more of the
// screen.
TEST(Guide, TheSkipPillStaysInsideTheTipAndOffItsText) {
    const struct {
        const char* rows;
        // Empty where the text or the buttons need a row of their own, and the tip's height is not
        // checked.
        std::optional<float> tipHeight;
    } steps[] = {
        {"0,看日课,很长很长的一段话，一直写到提示的最右边再折到下一行，看看它会不会和按钮相叠。,,,"
         "全局顶栏/Daily,,strong,click,global\n",
         std::nullopt},
        {"0,看日课,每日功课。,看一眼日课,,全局顶栏/Daily,,strong,click,global\n", 260},
        // A goal that reaches where the pill stands takes the row after all.
        {"0,看日课,每日功课。,把今日的功课一一做完再回来领奖,,全局顶栏/Daily,,strong,click,global\n", std::nullopt},
        {"0,去修炼,修为攒满便可突破。,,,底部导航/导航_修炼,,soft,click,global\n", std::nullopt},
    };
    for (const auto& [rows, tipHeight] : steps) {
        SCOPED_TRACE(rows);
        Driver driver = GuidedWithTargetsBy(rows);
        Play(driver, "login \n wait 0.5 \n see 跳过指引");
        const Node& layer = *driver.Session().GetScene().Root().Find("主界面/新手引导/FocusLayer");
        const Rect tip = layer.Find("TipPanel")->RectIn(layer);
        const Node& text = *layer.Find("TipPanel/Text");
        const Rect box = text.RectIn(layer);
        const Rect skip = layer.Find("SkipGuide")->RectIn(layer);
        // The overlap of the two equals the pill itself only when the pill lies wholly within the
        // tip.
        EXPECT_EQ(tip.Intersection(skip), skip);
        // The lines are checked one by one, because the text's box may reach over the pill where
        // no letters stand.
        for (const TextLine& line : text.Get<Text>()->Block().lines) {
            // Line boxes are measured from the left and top edges of the text's box, so those are
            // added to bring them into the layer's units.
            const Rect set{box.left + line.box.left, box.top + line.box.bottom, box.left + line.box.right,
                           box.top + line.box.top};
            EXPECT_FALSE(set.Overlaps(skip)) << line.letters.size() << " letters at " << line.box.bottom;
        }
        // A strong step has no such button on show, so the check applies to the soft step alone.
        if (const Node* next = layer.Find("TipPanel/Next"); next->IsShown()) {
            EXPECT_FALSE(next->RectIn(layer).Overlaps(skip));
        }
        if (tipHeight) {
            EXPECT_FLOAT_EQ(tip.Height(), *tipHeight);
        }
    }
}

}  // namespace
