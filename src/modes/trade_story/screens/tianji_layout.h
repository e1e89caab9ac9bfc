/*
 * Gathers typed handles to the widgets of one screen, so that code holding them can reach a label
 * or button without searching the node tree. BuildTianji hands them back as one TianjiView, with
 * the battle and result parts in structs of their own. The structs hold widgets and no game state.
 */
#pragma once

#include "engine/ui.h"
#include "ui/kit/widgets.h"

class BattleUnitView;
class BattleVfxSystem;
struct GameConfigs;

struct TianjiBattleView {
    Ref<Node> battleRoot;
    Ref<Text> roundText;
    Ref<Text> stealText;
    Ref<BattleUnitView> playerView;
    Ref<BattleUnitView> spiritView;
    Ref<BattleVfxSystem> vfx;
    kit::LongText log;
    Ref<Button> attackButton;
    Ref<Button> observeButton;
};

struct TianjiResultView {
    Ref<Node> resultRoot;
    Ref<Image> seal;
    Ref<Text> resultTitleText;
    Ref<Text> resultSubtitleText;
    Ref<Text> resultVerseText;
    Ref<Text> resultStatsText;
    Ref<Text> resultRewardText;
    kit::LongText record;
    Ref<Button> resultConfirmButton;
    Ref<Button> close;
};

struct TianjiView {
    Ref<Button> closeButton;
    Ref<Node> introRoot;
    Ref<Text> remainingText;
    Ref<Text> descriptionText;
    Ref<Button> startButton;
    TianjiBattleView battle;
    TianjiResultView result;
};

TianjiView BuildTianji(Node& root, const GameConfigs& configs);
