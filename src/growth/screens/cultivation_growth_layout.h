/*
 * Declares the handles through which the growth window fills its widgets, the builder that makes
 * them, and the picture lookup shared by the layout and the window.
 */
#pragma once

#include <string_view>
#include <vector>

#include "equipment/screens/showcase.h"
#include "growth/rules/cultivation_growth_service.h"
#include "ui/kit/widgets.h"

struct CultivationGrowthView {
    /// In the order of `CultivationGrowthService::Types`.
    std::vector<Ref<Button>> categoryButtons;
    Ref<Showcase> showcase;
    Ref<Text> titleText;
    Ref<Text> levelText;
    kit::LongText description;
    kit::LongText current;
    kit::LongText next;
    Ref<Text> powerText;
    Ref<Text> costText;
    Ref<Text> resultText;
    Ref<Button> actionButton;
    Ref<Button> closeButton;
};

CultivationGrowthView BuildCultivationGrowth(Node& root);

// The result refers to constant text and stays valid after the call.
std::string_view GrowthPicture(CultivationGrowthType type);
