#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

struct RewardPair {
    std::string key;
    int amount = 0;
};

/// The well-formed "key:amount" pairs of a reward expression, whatever their keys and signs.
inline std::vector<RewardPair> RewardPairs(std::string_view expression) {
    std::vector<RewardPair> pairs;
    for (const std::string& segment : Split(expression, "|")) {
        const std::vector<std::string> halves = Split(segment, ":");
        if (halves.size() != 2) continue;
        if (const std::optional<int> amount = ParseInt(halves[1])) pairs.push_back({halves[0], *amount});
    }
    return pairs;
}
