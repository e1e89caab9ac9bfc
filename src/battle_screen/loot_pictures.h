#pragma once

#include <string>
#include <string_view>
#include <vector>

class Sprite;
struct GameConfigs;

struct LootPicture {
    const Sprite* sprite = nullptr;
    int rank = 1;
    std::string amount{};
};

/// A picture for each entry of a settlement, such as "灵石 +120", that names something the game has one of.
std::vector<LootPicture> LootPictures(const GameConfigs& configs, std::string_view rewardText);
