/*
 * Keeps references to the widgets that are rewritten on a refresh or wait for a click, so the
 * screen need not search the node tree by name. One view holds the page and one smaller view each
 * route card.
 */
#pragma once

#include <vector>

#include "modes/realms/screens/realm_widgets.h"
#include "ui/kit/rewards.h"

struct EndlessRouteView {
    Ref<Node> card;
    Ref<Text> info;
    RealmWidgets::UnitStrip enemies;
    Ref<Text> power;
    Ref<Text> cost;
    Ref<Button> button;
};

struct EndlessSecretRealmView {
    Ref<Text> statusText;
    Ref<Text> floorText;
    kit::Bar progress;
    kit::Rewards reward;
    Ref<Text> rewardCaption;
    RealmWidgets::Notice result;
    std::vector<EndlessRouteView> routes;
    /// In place of the routes, once midnight has ended the run.
    Ref<Node> dayOver;
    Ref<Button> closeButton;
};

EndlessSecretRealmView BuildEndlessSecretRealm(Node& root);
