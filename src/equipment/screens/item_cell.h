#pragma once

#include <string_view>

#include "ui/kit/widgets.h"

/// A cell of a grid of items: picture, name and count on the ground of its quality.
struct ItemCell {
    Ref<Button> button;
    kit::Slot slot;
    Ref<Image> band;
    Ref<Text> name;

    void Show(const Sprite* picture, int rank, std::string_view label, bool selected,
              std::string_view count = {}) const;
    void Hide() const { button->SetActive(false); }
};

ItemCell BuildItemCell(Node& node, int nameSize);
