/*
 * Declares the screen builder and the set of references through which the other battle code
 * reaches the built nodes.
 */
#pragma once

#include <array>

#include "engine/scene/node.h"

class BattleAudioService;
class BattleLog;
class BattleResultWindow;
class BattleUnitView;
class BattleVfxSystem;
class Button;
class Text;
struct GameConfigs;

/* Raising this also calls for new rows in the lineup's spacing table, whose added entries would
   otherwise be zero. */
inline constexpr int kCardsPerSide = 5;

struct BattleScreenView {
    using Cards = std::array<Ref<BattleUnitView>, kCardsPerSide>;

    Ref<Text> title;
    Ref<Text> round;
    Ref<Button> speed;
    Ref<Button> skip;
    Ref<Node> battlefield;
    Cards allies;
    Cards enemies;
    Ref<Node> ultimateBanner;
    Ref<Text> ultimateText;
    Ref<BattleLog> log;
    Ref<BattleVfxSystem> vfx;
    Ref<BattleAudioService> audio;
    Ref<BattleResultWindow> resultWindow;
};

BattleScreenView BuildBattleScreen(Node& root, const GameConfigs& configs);
