#pragma once

#include <string_view>

#include "battle_screen/battle_unit_layout.h"
#include "engine/scene/behaviour.h"

struct BattleUnitSnapshot;

/// One fighter's card. Animations move and scale it relative to its station.
class BattleUnitView final : public Behaviour {
public:
    /// Dresses `node` as a card of `kUnitCardSize`, stationed that far from its parent's centre.
    static BattleUnitView& Build(Node& node, Vec2 position = {}, float scale = 1);

    explicit BattleUnitView(BattleUnitParts parts) : parts(parts) {}

    /// Where the card rests from now on.
    void Station(Vec2 position, float scale);
    /// Lists the unit's rates under the card. They are only legible on an enlarged one.
    void ShowTraits(bool shown);

    /// Shows the card. Only an enemy wears its `roleSprite`.
    void Bind(const BattleUnitSnapshot& unit, const Sprite* icon, const Sprite* roleSprite = nullptr);
    void SetHp(int hp, int max);
    void ShowFloat(std::string_view value, Color color);
    void ClearFloat();
    /// Both are lists joined by "|". A status in both ends hidden.
    void ApplyStatusChanges(std::string_view additions, std::string_view removals);
    void ClearStatuses();

    /// Does nothing to a card that is defeated already.
    void PlayDefeatState(float playbackSpeed);
    void SetDefeatedStateImmediate();
    bool Defeated() const { return defeated; }

    /// Back to the live look, at its station. A defeated card stays as it is unless forced.
    void ResetVisual(bool force = false);
    void ResetPosition();

    Vec2 Origin() const { return origin; }
    float BaseScale() const { return baseScale; }
    /// Scales the card by a factor on its station's scale.
    void SetRelativeScale(float multiplier);
    Image& Portrait() const { return *parts.portrait; }
    Image& Aura() const { return *parts.aura; }

    static Color ElementColor(std::string_view element);

private:
    void OnUpdate() override;
    /// A card that leaves its station fades its traits, which would lie over those of the card it meets.
    void OnLateUpdate() override;

    void ShowLiveVisuals(bool shown);
    void ShowStatuses(std::string_view keys, bool shown);
    void ShowDefeatLabel(float scale);
    /// The way from the given pose to the fallen one, `progress` from 0 to 1.
    void PoseDefeat(Vec2 fromPosition, float fromScale, Color fromTint, float progress);
    Routine Fall(float seconds);
    Routine PopFloat();

    BattleUnitParts parts;
    Vec2 origin;
    float baseScale = 1;
    bool traitsShown = false;
    bool boundPlayerSide = false;
    bool boundBoss = false;
    bool defeated = false;
    RoutineHandle defeatRoutine;
    RoutineHandle floatRoutine;
};
