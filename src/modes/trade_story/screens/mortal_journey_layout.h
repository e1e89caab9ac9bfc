/*
 * Holds the references through which the mortal journey screens reach their widgets, grouped by
 * panel and by card. The attribute pictures fix one order for seven attributes; the stat cells are
 * built in it and the emblem of an identity is looked up by it, so reordering the pictures means
 * reordering the attributes wherever they are listed.
 */
#pragma once

#include <vector>

#include "engine/ui.h"
#include "ui/kit/rewards.h"
#include "ui/kit/widgets.h"

struct IdentityCardView {
    Ref<Button> button;
    Ref<Image> emblem;
    Ref<Text> label;
};

struct MortalOfferView {
    Ref<Node> identityPanel;
    // By position in the run's offered identities; cards without an offer are hidden.
    std::vector<IdentityCardView> identities;
    Ref<Text> identityDetail;
    Ref<Button> startButton;
};

struct MortalEventView {
    Ref<Node> eventPanel;
    Ref<Text> runIdentity;
    kit::Bar progress;
    /// One for each attribute.
    std::vector<Ref<Text>> statsTexts;
    Ref<Text> eventResult;
    Ref<Text> eventTitle;
    Ref<Text> eventBody;
    // By position in the list of current choices, which may be shorter.
    std::vector<Ref<Button>> choiceButtons;
    Ref<Text> historyText;
};

struct MortalEndingView {
    Ref<Node> resultPanel;
    Ref<Text> endingTitle;
    Ref<Text> endingDescription;
    Ref<Text> endingHistory;
    Ref<Text> rewardPreview;
    Ref<Button> claimRewardButton;
    Ref<Button> replayButton;
};

struct MortalLifeView {
    Ref<Text> dailyStatus;
    MortalOfferView offer;
    MortalEventView event;
    MortalEndingView ending;
};

struct MortalRecordView {
    Ref<Node> card;
    Ref<Image> icon;
    Ref<Text> text;
    /// Only achievements have one.
    Ref<Button> claim;
};

/// A page of the codex or of the achievements.
struct MortalListView {
    Ref<Text> summary;
    std::vector<MortalRecordView> entries;
    kit::Pager pager;
};

/// The pictures of a life's attributes, in the order in which they are listed.
inline constexpr std::array<std::string_view, 7> kMortalAttributePictures = {
    "Icons/health",     "Art/IconScroll",    "Icons/reputation", "Icons/funds",
    "Icons/divination", "Icons/cultivation", "Icons/token"};

MortalLifeView BuildMortalLife(Node& page);
MortalListView BuildMortalList(Node& page, bool claimable);
