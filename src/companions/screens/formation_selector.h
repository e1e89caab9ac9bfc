/*
 * Declares a window that keeps the slot to fill, the category and the page between refreshes,
 * while the candidates themselves are looked up anew in each Refresh.
 */
#pragma once

#include "companions/screens/formation_layout.h"
#include "ui/shell/game_screen.h"

/// Chooses who fills an empty slot of the formation.
class FormationSelector final : public GameScreen {
public:
    static FormationSelector& Build(Node& canvas);

    explicit FormationSelector(FormationSelectorView view) : view(std::move(view)) {}

    void Open(int slot);
    void Refresh() override;

private:
    void Bind() override;
    void Browse(int newCategory, int newPage);
    void BindCard(CompanionCardView& card, const std::string& id);
    void SelectFellow(const std::string& id);

    FormationSelectorView view;
    // Counted from 0; the title shows it plus 1.
    int targetSlot = 0;
    int category = 0;
    int page = 0;
};
