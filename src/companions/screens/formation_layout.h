#pragma once

#include "companions/screens/fellow_widgets.h"

struct FormationSlotView {
    Ref<Button> button;
    Ref<Button> remove;
    FramedPortrait picture;
    Ref<Node> vacancy;
    Ref<Text> label;
};

struct FormationView {
    Ref<Text> powerText;
    Ref<Text> synergyText;
    Ref<Text> ruleText;
    std::vector<FormationSlotView> slots;
    Ref<Button> rowButton;
    std::vector<Ref<Button>> rosterTabs;
    FellowCardList roster;
    Ref<Node> emptyRoster;
};

/// The slots become children of `panel`, where the guide and the red dots look for them; the rest, of `page`.
FormationView BuildFormation(Node& panel, Node& page);

struct FormationSelectorView {
    kit::Frame window;
    Ref<Text> hintText;
    std::vector<Ref<Button>> tabs;
    std::vector<Ref<CompanionCardView>> cards;
    Ref<Node> empty;
    kit::Pager pager;
};

FormationSelectorView BuildFormationSelector(Node& root);
