/*
 * Turns battle events into particle effects. A Play call for a card finds that card's position in
 * the layer's own space, builds a BattleEffect there from a row of the effects table and asks it
 * for shapes such as a burst, a ring or a trail. Skills pass through SkillEffect, which settles
 * preset and colour, while a status picks its preset by the words in its text. The calls share one
 * BattleParticles component and the config tables, and the system keeps nothing else between them.
 */
#include "battle_screen/battle_vfx_system.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "battle_screen/battle_effect.h"
#include "battle_screen/battle_unit_view.h"
#include "core/tables/game_configs.h"

namespace {

constexpr Vec2 kUp{0, 1};

/// A look that any of some words, joined by "|", calls for.
template <class Look>
struct Keyed {
    std::string_view words;
    Look look;
};

// Rows are tried from top to bottom and the first match wins, so a skill that mentions both 火 and
// 冰 gets the colour of the 火 row.
constexpr Keyed<Color> kSpellColors[] = {
    {"火|灼烧|炎", {1, 0.34f, 0.12f}},   {"毒|蚀|蛊", {0.45f, 0.88f, 0.22f}}, {"雷|震慑|电", {0.66f, 0.42f, 1}},
    {"冰|寒|减速|水", {0.3f, 0.82f, 1}}, {"木|治疗|回春", {0.34f, 1, 0.52f}},
};

// Here too the order decides between several matches. The words differ from those of the colours:
// 封印 picks a preset here but has no colour above.
constexpr Keyed<std::string_view> kStatusPresets[] = {
    {"灼烧|火|炎", "burn"}, {"中毒|毒|蛊|蚀", "poison"}, {"震慑|眩晕|雷|封印", "stun"}, {"减速|冰|寒", "slow"}};

// Matches by substring, not by whole word, so the word 毒 is also found in 中毒. A text that matches
// no row gets the fallback back unchanged.
template <class Look>
Look LookFor(const auto& table, std::string_view text, Look fallback) {
    const auto mentioned = [text](const std::string& word) { return Contains(text, word); };
    const auto* row = FindIf(table, [&](const auto& keyed) { return AnyOf(Split(keyed.words, "|"), mentioned); });
    return row ? row->look : fallback;
}

Vec2 Onwards(bool attackerPlayerSide) { return {attackerPlayerSide ? 1.f : -1.f, 0}; }

/// A fellow's skill brings its own preset and colour; any other may take its colour from its name.
BattleEffect SkillEffect(BattleParticles& particles, const GameConfigs& configs, const BattleAction& action,
                         std::string_view preset, Vec2 center) {
    // Null for a skill without a row, which then keeps the caller's preset and whatever colour is
    // found below.
    const auto* row = configs.SkillVfx(action.skillName);
    BattleEffect effect(particles, configs.BattleVfx(row && !row->preset.empty() ? row->preset : preset), center);
    // Tests the caller's preset, not the one the row may have put in its place, so an ultimate
    // takes no colour from its words. Added statuses are searched along with the name: a skill
    // whose name says nothing but which adds 中毒 still gets the 毒 colour.
    if (preset != "ultimate") {
        effect.color = LookFor(kSpellColors, action.skillName + "|" + action.statusAdds, effect.color);
    }
    // Comes last so that the row's own colour overrides one found by words. A colour that does not
    // parse leaves the effect as it was.
    if (row) effect.color = Color::Parse(TrimView(row->color)).value_or(effect.color);
    return effect;
}

}  // namespace

BattleVfxSystem& BattleVfxSystem::Build(Node& battlefield, const GameConfigs& configs) {
    Node& layer = battlefield.AddChild("BattleVfxLayer");
    // The particles are added first because the system's constructor takes a reference to them.
    return layer.Add<BattleVfxSystem>(layer.Add<BattleParticles>(), configs);
}

Vec2 BattleVfxSystem::Point(const BattleUnitView& card) const {
    // Goes through world space because a card's local position is relative to its own parent, not
    // to this layer.
    return GetNode().ToLocal(card.GetNode().WorldPosition());
}

void BattleVfxSystem::PlayPhysicalTrail(const BattleUnitView& actor, const BattleUnitView& target, bool critical) {
    BattleEffect effect(*particles, configs.BattleVfx("physical_trail"), Point(actor));
    // This second effect is built only to read the colour of its row and draws nothing. The trail
    // keeps its own preset otherwise.
    if (critical) effect.color = BattleEffect(*particles, configs.BattleVfx("critical_hit"), {}).color;
    effect.Trail(Point(target));
}

void BattleVfxSystem::PlayPhysicalHit(const BattleUnitView& target, bool critical, bool attackerPlayerSide) {
    const BattleEffect effect(*particles, configs.BattleVfx(critical ? "critical_hit" : "physical_hit"), Point(target));
    effect.Burst(critical ? 1.15f : 1, Onwards(attackerPlayerSide));
    effect.Ring(critical ? 1.15f : 0.9f, 0.72f);
    if (critical) effect.Ring(1.65f, 1, {1, 0.92f, 0.5f, 0.9f});
}

void BattleVfxSystem::PlayDodge(const BattleUnitView& target, bool attackerPlayerSide) {
    BattleEffect(*particles, configs.BattleVfx("dodge"), Point(target)).Afterimages(Onwards(attackerPlayerSide));
}

void BattleVfxSystem::PlaySpellCast(const BattleUnitView& actor, const BattleAction& action) {
    const BattleEffect effect = SkillEffect(*particles, configs, action, "spell_cast", Point(actor));
    effect.Gather();
    effect.Ring(1.15f);
}

void BattleVfxSystem::PlaySpellImpact(const BattleUnitView& target, const BattleAction& action) {
    const BattleEffect effect = SkillEffect(*particles, configs, action, "spell_hit", Point(target));
    // Resistance is tested first, so a blow that is both resisted and critical lands at 0.55, not
    // at 1.25.
    const float force = action.resisted ? 0.55f : action.critical ? 1.25f : 1;
    effect.Burst(force, kUp);
    effect.Ring(force, 0.85f);
}

void BattleVfxSystem::PlayHeal(const BattleUnitView& target) {
    const BattleEffect effect(*particles, configs.BattleVfx("heal"), Point(target));
    effect.Rise();
    effect.Ring(1);
}

void BattleVfxSystem::PlayShield(const BattleUnitView& target) {
    const BattleEffect effect(*particles, configs.BattleVfx("shield"), Point(target));
    effect.Ring(1.5f);
    effect.Ring(2.15f, 1.12f, effect.color.WithAlpha(0.55f));
    effect.Orbit();
}

void BattleVfxSystem::PlayBuff(const BattleUnitView& target) {
    const BattleEffect effect(*particles, configs.BattleVfx("buff"), Point(target));
    effect.Orbit();
    effect.Ring(1.25f);
}

void BattleVfxSystem::PlayStatus(const BattleUnitView& target, std::string_view statusText) {
    // The type is spelled out because the literal "stun" would otherwise make the fallback a plain
    // character pointer, which the rows' looks would not convert to.
    const auto preset = LookFor<std::string_view>(kStatusPresets, statusText, "stun");
    const BattleEffect effect(*particles, configs.BattleVfx(preset), Point(target));
    effect.Burst(0.78f, preset == "slow" ? -kUp : kUp);
    effect.Ring(0.8f, 0.75f);
}

void BattleVfxSystem::PlayDefeat(const BattleUnitView& target) {
    BattleEffect(*particles, configs.BattleVfx("defeat"), Point(target)).Crumble();
}

void BattleVfxSystem::PlayUltimate(const BattleUnitView& actor, const BattleAction& action) {
    const BattleEffect effect = SkillEffect(*particles, configs, action, "ultimate", Point(actor));
    const auto* row = configs.SkillVfx(action.skillName);
    // Keeps table values within 0.65 to 1.45: an intensity of 2 gives a first ring of 1.8 * 1.45 =
    // 2.61.
    const float intensity = row ? Clamp(row->intensity, 0.65f, 1.45f) : 1;
    const std::string style = row ? row->style : "orbit";
    effect.Flourish(style, intensity);
    effect.Ring(1.8f * intensity);
    // These styles get a wide, faint second ring in the effect's own colour. The others get a
    // narrower one in a fixed pale yellow.
    if (style == "guard" || style == "tide" || style == "orbit") {
        effect.Ring(3 * intensity, 1.12f, effect.color.WithAlpha(0.55f));
    } else {
        effect.Ring(2.55f * intensity, 1, {1, 0.96f, 0.72f, 0.78f});
    }
}

void BattleVfxSystem::PlayPhase() {
    // No card is involved, so the effect sits at the layer's origin.
    const BattleEffect effect(*particles, configs.BattleVfx("phase"), {});
    effect.Burst(1.15f, kUp);
    effect.Ring(2.4f);
    effect.Ring(4, 1.2f, effect.color.WithAlpha(0.48f));
}
