#pragma once

#include "engine/ui.h"

/// A portrait in a frame, on a ground of its quality's colour.
struct FramedPortrait {
    Ref<Image> ground;
    Ref<Image> portrait;
    Ref<Image> qualityBar;

    void Show(const Sprite* picture, Color quality) const;
};
/// Adds "PortraitViewport/Portrait" and the frame "Quality" to `node`. With a `shadeHeight`, that share of the picture
/// fades into the dark "InfoShade", for pale text.
FramedPortrait BuildFramedPortrait(Node& node, float shadeHeight = 0);

struct CompanionCardParts {
    Ref<Button> button;
    FramedPortrait picture;
    Ref<Image> typeBadge;
    Ref<Image> elementIcon;
    Ref<Text> nameText;
    Ref<Text> metaText;
    Ref<Text> starText;
    /// The health that the fellow carries through an expedition. Its pill is its parent.
    Ref<Text> realmTag;
};

CompanionCardParts BuildCompanionCard(Node& node);
