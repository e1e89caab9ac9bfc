/*
 * Carries references to the widgets that BuildSecretRealmHub creates, which the hub's module keeps
 * and refills at each refresh.
 */
#pragma once

#include <vector>

#include "engine/ui.h"
#include "ui/kit/widgets.h"

struct DomainCardView {
    Ref<Button> button;
    Ref<Text> label;
    Ref<Node> veil;
    Ref<Text> lockReason;
};

struct SecretRealmHubView {
    Ref<Text> progressText;
    std::vector<Ref<Button>> tabButtons;
    /* Indexed by domain, from zero. */
    std::vector<DomainCardView> cards;
    Ref<Image> emblem;
    Ref<Text> detailTitleText;
    Ref<Text> detailDescText;
    Ref<Text> detailStatusText;
    Ref<Text> buildText;
    Ref<Button> actionButton;
    Ref<Button> closeButton;
};

SecretRealmHubView BuildSecretRealmHub(Node& root);
