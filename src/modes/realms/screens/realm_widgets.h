#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_records.h"
#include "companions/screens/companion_card_layout.h"
#include "ui/kit/widgets.h"

// The pieces that the hub and its four screens share.
namespace RealmWidgets {

/// A child as wide as the page's content, `top` below the top of the screen.
Node& Band(Node& page, std::string_view name, float top, float height);

/// The name of a domain's picture, as the kit takes it.
std::string DomainPicture(int domain);

/// The portrait of a hostile fellow or a monster.
const Sprite* EnemyPortrait(std::string_view artId, std::string_view role);

/// "敌阵战力" and a figure, red when it exceeds that of the player's formation. For a light surface.
std::string PowerLine(int enemyPower);

/// Up to five portraits side by side.
struct UnitStrip {
    struct Seat {
        Ref<Node> node;
        FramedPortrait picture;
    };
    std::vector<Seat> seats;

    /// Shows the first `count` seats and hides the others.
    void ShowSeats(int count) const;
    void ShowEnemies(const BattleUnits& enemies) const;
};
UnitStrip BuildUnitStrip(Node& node, float seatWidth);

/// A pale line on a dark wash, which is hidden while it has nothing to say.
struct Notice {
    Ref<Node> node;
    Ref<Text> text;

    void Show(std::string_view value) const;
};
Notice BuildNotice(Node& node);

/// One offer out of three. It leaves the page's own buttons within reach.
struct ChoicePanel {
    struct Choice {
        Ref<Button> button;
        Ref<Image> icon;
        Ref<Text> label;
    };
    Ref<Node> node;
    std::vector<Choice> choices;

    /// Shows the panel with its first `count` choices.
    void Open(int count) const;
    void Show(int index, std::string_view picture, std::string_view name, std::string_view description) const;
};
ChoicePanel BuildChoicePanel(Node& node, std::string_view title, std::string_view hint);

/// The picture for a bonus, after the greatest of its percentages.
std::string_view BonusPicture(int attack, int defense, int hp, int reward);

}  // namespace RealmWidgets
