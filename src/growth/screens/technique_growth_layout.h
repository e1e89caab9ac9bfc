/*
 * Declares the widget references that the growth window's builder hands to its popup. The views
 * hold no game state; the popup keeps the selection and writes it into them.
 */
#pragma once

#include <vector>

#include "equipment/screens/showcase.h"
#include "ui/kit/widgets.h"

struct TechniqueListView {
    // Fixes both the number of cards built and the step between pages: page 2, counted from 0,
    // starts at technique 16.
    static constexpr int PageSize = 8;

    struct Card {
        Ref<Button> button;
        Ref<Image> icon;
        Ref<Text> label;
        kit::Bar level;
    };

    Ref<Node> page;
    /// "All", then one for each kind of technique.
    std::vector<Ref<Button>> categoryButtons;
    Ref<ScrollView> scroll;
    std::vector<Card> cards;
    // Shown in place of cards when the filter leaves no technique.
    Ref<Node> empty;
    kit::Pager pager;
};

struct TechniqueDetailView {
    struct Step {
        Ref<Button> button;
        /// The two buttons of a choice share theirs.
        Ref<Text> cost;
    };

    Ref<Node> page;
    Ref<Button> back;
    Ref<Button> rules;
    Ref<Showcase> showcase;
    kit::Bar level;
    kit::LongText detail;
    Step upgrade;
    Step breakthrough;
    Step branchA;
    Step branchB;
    Step advancedA;
    Step advancedB;
};

struct TechniqueGrowthView {
    Ref<Text> title;
    Ref<Button> close;
    TechniqueListView list;
    TechniqueDetailView detail;
};

TechniqueGrowthView BuildTechniqueGrowth(Node& root);
