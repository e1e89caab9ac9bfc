#pragma once

#include <vector>

#include "modes/realms/screens/realm_widgets.h"
#include "ui/kit/rewards.h"

struct ExpeditionLaneView {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Node> foe;  ///< Takes the place of the icon on a lane that leads to a battle.
    FramedPortrait foePicture;
    Ref<Text> title;
    Ref<Image> tag;
    Ref<Text> tagText;
    Ref<Text> description;
    Ref<Text> power;
};

struct SecretRealmView {
    Ref<Text> titleText;
    Ref<Text> statusText;
    Ref<Text> buildText;

    /// Shown before a run.
    Ref<Node> preview;
    Ref<Image> domainPicture;
    FramedPortrait boss;
    Ref<Text> descriptionText;

    /// Shown during a run.
    Ref<Node> party;
    RealmWidgets::UnitStrip members;
    std::vector<kit::Bar> health;
    kit::Bar depth;

    RealmWidgets::Notice result;
    std::vector<ExpeditionLaneView> lanes;
    Ref<Node> exitGate;
    kit::Rewards loot;
    Ref<Node> emptyBag;
    Ref<Text> lootText;
    Ref<Text> lossText;
    Ref<Button> enterButton;
    Ref<Button> fivefoldButton;
    Ref<Button> extractButton;
    Ref<Button> closeButton;
};

SecretRealmView BuildSecretRealm(Node& root);
/// The large place at the bottom is the main action's: entering before a run, extracting during one. The small place
/// beside it holds the fivefold entrance, and during a run the entrance that says the run is under way.
void PlaceActions(const SecretRealmView& view, bool running);
