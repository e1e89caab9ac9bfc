#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

class ScrollView;
class Text;

/// The running account of a battle. It follows the newest line unless the reader has scrolled away from it.
class BattleLog final : public Behaviour {
public:
    BattleLog(Text& text, ScrollView& scroll) : text(text), scroll(scroll) {}

    void Reset(std::string_view opening);
    /// Shows the line shortly. A blank one is dropped, and a repeat is counted on the line that it repeats.
    void Append(std::string_view entry);
    /// Shows every line now.
    void Flush();

private:
    struct Line {
        std::string text;
        int repeats = 1;
    };

    Ref<Text> text;
    Ref<ScrollView> scroll;
    std::vector<Line> lines;
    RoutineHandle refresh;
    bool follow = true;
};
