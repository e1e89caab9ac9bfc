#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

void CollectNamed(const Node& node, std::string_view name, std::vector<const Node*>& found) {
    for (const Node* child : node.Children()) {
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

std::vector<const Node*> Named(const Node& root, std::string_view name) {
    std::vector<const Node*> found;
    CollectNamed(root, name, found);
    return found;
}

TEST(SummonReveal, ASkipTurnsEveryCardAndPutsOutTheLight) {
    Driver driver;
    // The high pity falls due, so that one card is rare.
    const Outcome skipped = driver.Run(R"(
        enter
        set summonFlipEnabled true
        set fateTokens 9
        set recruitPity 29
        tap 导航_灵契
        tap 阵容/Tab1
        tap RecruitPage/Ten
        wait 0.3
        tap 十方契缘
        see 收下契缘
    )");
    ASSERT_TRUE(skipped) << skipped.message;

    const Node& reveal = *Scene::Current().Root().FindDeep("契缘翻牌演出");
    EXPECT_EQ(Named(reveal, "Front").size(), 10);
    for (const Node* front : Named(reveal, "Front")) EXPECT_TRUE(front->IsActive());
    for (const Node* back : Named(reveal, "Back")) EXPECT_FALSE(back->IsActive());
    const auto glows = Named(reveal, "Glow");
    ASSERT_FALSE(glows.empty());
    for (const Node* glow : glows) EXPECT_FALSE(glow->IsActive());
}

}  // namespace
