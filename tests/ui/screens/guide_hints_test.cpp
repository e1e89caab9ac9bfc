#include <gtest/gtest.h>

#include <vector>

#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "engine/text/text_block.h"
#include "engine/widgets/text.h"

namespace {

/// The shown node whose path ends with `suffix`, or none.
const Node* FindShown(const Node& node, std::string_view suffix) {
    for (const Node* child : node.Children()) {
        if (!child->IsShown()) continue;
        if (child->Path().ends_with(suffix)) return child;
        if (const Node* found = FindShown(*child, suffix)) return found;
    }
    return nullptr;
}

/// Where the lines of every shown text at or below `node` are set, in the units of `layer`.
void CollectLines(const Node& node, const Node& layer, std::vector<Rect>& lines) {
    if (const Text* text = node.Get<Text>(); text && !text->PlainText().empty()) {
        const Rect box = node.RectIn(layer);
        for (const TextLine& line : text->Block().lines) {
            lines.push_back({box.left + line.box.left, box.top + line.box.bottom, box.left + line.box.right,
                             box.top + line.box.top});
        }
    }
    for (const Node* child : node.Children()) {
        if (child->IsShown()) CollectLines(*child, layer, lines);
    }
}

/// What the player must read to take a step of the shipped guide, reached from the step before by `script`.
struct Step {
    const char* script;
    const char* goal;
    std::vector<const char*> needed;
};

// The pointer bobs and the tip stands beside it; neither may lie over what the step asks the player to weigh: what
// the button that the step points at spends, or what it brings in.
TEST(GuideHints, ThePointerAndTheTipLeaveEachStepsCostInSight) {
    const Step steps[] = {
        {"tap 开始指引 \n waitfor 初试身手 \n tap 游历/Challenge \n wait 0.1 \n tap BattleTop/Skip \n wait 2 \n"
         "tap BattleResultPanel/Card/Confirm \n waitfor 静坐吐纳 \n tap 导航_修炼",
         "突破境界",
         {"修炼/BreakthroughAction/Cost"}},
        {"tap 修炼/BreakthroughAction/Breakthrough \n waitfor 境界之外 \n tap GrowthEntry \n waitfor 挑一门功课 \n"
         "tap Category5",
         "参悟一门功法",
         {"修行养成窗口/Panel/Cost"}},
        {"tap Panel/Apply \n waitfor 路上要有伴 \n tap 阵容/Tab1", "单次契缘", {"RecruitPage/SingleCost"}},
        {"tap RecruitPage/Single \n waitfor 排兵布阵 \n tap 阵容/Tab0 \n waitfor 空着的阵位 \n tap 阵容/Slot1 \n"
         "waitfor 请它上阵 \n tap Cards/Card0 \n waitfor 认识一下 \n tap 阵容/Slot1",
         "培养一次",
         {"LevelUpAction/Cost"}},
        {"tap LevelUp \n waitfor 来日方长 \n key escape \n waitfor 回家看看 \n tap 导航_洞府 \n waitfor 炉火正旺 \n"
         "tap 洞府/Tab2",
         "锻造",
         {"Wells/Cost/Lines"}},
        {"tap Inner/Forge \n waitfor 灵脉与药田 \n tap 洞府/Tab0 \n waitfor 查看收益 \n tap Production/OfflineRewards",
         "一键领取",
         {"Card/Rewards/Lines"}},
    };
    Driver driver;
    ASSERT_TRUE(driver.Run("login \n wait 0.2 \n settle"));
    for (const auto& [script, goal, needed] : steps) {
        SCOPED_TRACE(goal);
        const Outcome reached = driver.Run(fmt::format("{} \n waitfor 目标：{} \n wait 0.5", script, goal));
        ASSERT_TRUE(reached) << reached.message;
        const Node& root = driver.Session().GetScene().Root();
        const Node& layer = *root.Find("主界面/新手引导/FocusLayer");
        // The pointer's full sweep, wherever in its bob the frame caught it.
        Rect pointer = layer.Find("Pointer")->RectIn(layer);
        pointer.bottom -= 8;
        pointer.top += 8;
        const Rect tip = layer.Find("TipPanel")->RectIn(layer);
        for (const char* path : needed) {
            SCOPED_TRACE(path);
            const Node* node = FindShown(root, path);
            ASSERT_NE(node, nullptr);
            std::vector<Rect> lines;
            CollectLines(*node, layer, lines);
            ASSERT_FALSE(lines.empty());
            for (const Rect& line : lines) {
                EXPECT_FALSE(line.Overlaps(pointer)) << "under the pointer";
                EXPECT_FALSE(line.Overlaps(tip)) << "under the tip";
            }
        }
    }
}

}  // namespace
