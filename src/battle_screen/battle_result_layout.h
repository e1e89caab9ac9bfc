#pragma once

#include <array>
#include <vector>

#include "ui/kit/widgets.h"

class Button;

inline constexpr int kResultStatCount = 8;

struct BattleResultView {
    struct StatCell {
        Ref<Text> label;
        Ref<Text> value;
    };

    Ref<Node> card;
    Ref<Image> rays;
    Ref<Image> outcomeSeal;
    Ref<Text> title;
    Ref<Text> subtitle;
    std::array<StatCell, kResultStatCount> stats;
    /// The well above the tip.
    Ref<Node> body;
    Ref<Node> well;
    /// Pictures of the first few rewards, above their text.
    Ref<Node> lootRow;
    std::vector<kit::Slot> loot;
    Ref<Text> reward;
    /// A faint open chest, shown while the rewards are only a remark.
    Ref<Image> emptyMark;
    Ref<ScrollView> rewardScroll;
    Ref<Text> tip;
    Ref<Button> confirm;

    /// Gives the tip the room it needs and the well the rest; a brief well, which holds only a remark, is kept small
    /// and the card shortened. Returns the well's height.
    float ShowTip(std::string_view text, bool brief) const;
};

BattleResultView BuildBattleResult(Node& root);
