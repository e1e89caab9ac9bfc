#pragma once

#include "equipment/screens/showcase.h"
#include "ui/kit/widgets.h"

struct AlchemyView {
    /// Empty at first: see `BuildRecipeRow`.
    Ref<Node> recipeList;
    Ref<Text> masteryText;
    Ref<Showcase> showcase;
    Ref<Text> nameText;
    Ref<Text> statusText;
    Ref<Text> descriptionText;
    Ref<Text> costText;
    Ref<Text> effectText;
    Ref<Text> inventoryText;
    Ref<Text> resultText;
    Ref<Button> brewButton;
    Ref<Button> batchBrewButton;
    Ref<Button> useButton;
};

AlchemyView BuildAlchemy(Node& page);

struct RecipeRow {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> label;
    /// The stock, or the mastery that is still wanted.
    Ref<Text> note;
};

RecipeRow BuildRecipeRow(Node& node);
