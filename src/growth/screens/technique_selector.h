/*
 * Declares the technique selector, whose whole state is a slot and a page; the choices are not
 * stored.
 */
#pragma once

#include <vector>

#include "equipment/screens/selector_layout.h"
#include "ui/shell/game_screen.h"

struct SkillConfig;

/// The popup in which one technique slot is filled or emptied.
class TechniqueSelector final : public GameScreen {
public:
    static TechniqueSelector& Build(Node& window);

    explicit TechniqueSelector(SelectorView view) : view(std::move(view)) {}

    void Open(int techniqueSlot);
    void Refresh() override;

private:
    void Bind() override;
    std::vector<const SkillConfig*> Choices() const;
    void MovePage(int direction);
    void Equip(int card);

    SelectorView view;
    // The target of both equipping and unequipping; set by Open.
    int slot = 0;
    // Counted from 0.
    int page = 0;
};
