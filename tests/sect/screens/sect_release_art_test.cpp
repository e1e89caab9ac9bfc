/*
 * Checks how mission categories map to picture keys, that the navigation, building and mission
 * lookups find a picture for their known entries, and that an image is switched off while it has
 * no picture. The first test compares strings alone and needs no game, while the other two run
 * inside a played game because they ask for real pictures and a live scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/ui.h"
#include "sect/rules/sect_configs.h"
#include "sect/screens/sect_release_art.h"
#include "sect/screens/sect_screen.h"
#include "support/played_game.h"

namespace {

using SectArt = PlayedGame;

TEST(SectReleaseArt, MissionCategoriesShareTheirPictureKeys) {
    // The whole category has to match: "讨伐" gives "battle", while the same word with a trailing
    // space gives no key.
    const std::pair<std::string_view, std::optional<std::string_view>> kCases[] = {
        {"讨伐", "battle"},    {"御兽", "battle"},     {"防务", "battle"},  {"护送", "escort"},
        {"民生", "escort"},    {"炼器", "craft"},      {"阵法", "craft"},   {"采集", "gather"},
        {"教化", "diplomacy"}, {"外交", "diplomacy"},  {"探索", "explore"}, {"寻访", "explore"},
        {"勘探", "explore"},   {"宗门", std::nullopt}, {"", std::nullopt},  {"讨伐 ", std::nullopt},
    };
    for (const auto& [category, key] : kCases) EXPECT_EQ(SectReleaseArt::MissionKey(category), key) << category;
}

TEST_F(SectArt, EveryTableEntryFindsItsPictureAndOthersFindNone) {
    for (int position = 0; position < 5; ++position) EXPECT_NE(SectReleaseArt::Navigation(position), nullptr);
    // These are the nearest values outside the range 0 to 4, so an off-by-one bound shows up here.
    for (int position : {-1, 5}) EXPECT_EQ(SectReleaseArt::Navigation(position), nullptr) << position;
    for (const auto& building : SectScreen::Configs().Buildings)
        EXPECT_NE(SectReleaseArt::Building(building.id), nullptr) << building.id;
    for (const auto& mission : SectScreen::Configs().Missions)
        EXPECT_NE(SectReleaseArt::Mission(mission.category), nullptr) << mission.id << " " << mission.category;
    for (std::string_view key : {"", "nav_nowhere"}) EXPECT_EQ(SectReleaseArt::Load(key), nullptr) << key;
}

TEST_F(SectArt, AnImageWithoutAPictureIsHiddenAndShownAgainWithOne) {
    Image& image = Scene::Current().Find("主界面")->AddChild("Probe").Add<Image>();
    // The key table in the first test gives this category no key, so Mission finds no picture and
    // Assign gets null.
    SectReleaseArt::Assign(image, SectReleaseArt::Mission("宗门"));
    EXPECT_FALSE(image.Enabled());
    SectReleaseArt::Assign(image, SectReleaseArt::Mission("采集"));
    EXPECT_TRUE(image.Enabled());
    EXPECT_FALSE(image.TakesPointer());
}

}  // namespace
