#pragma once

#include <vector>

#include "companions/rules/recruitment_service.h"
#include "engine/ui.h"

struct RevealCard {
    Ref<Node> root;
    Ref<Node> back;
    Ref<Node> front;
    Ref<Image> flash;
    /// Only a card of 天阶 or better has one.
    Ref<Image> glow;
};

struct SummonRevealParts {
    Ref<Button> backdrop;
    std::vector<RevealCard> cards;
    Ref<Button> summonAgain;
    Ref<Button> finish;
};

/// Face-down cards for `results`. `cost` is that of drawing as many again.
SummonRevealParts BuildSummonReveal(Node& root, const std::vector<RecruitResult>& results, int64_t tokens, int cost);
