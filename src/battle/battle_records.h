#pragma once

#include <string>
#include <vector>

// Sect defence reports keep whole results, so every field name here is a key of the save file.

/// One combat unit: its battle values and its running statuses. Rates are percent points.
struct BattleUnitSnapshot {
    std::string id{};  ///< "player", a fellow id, or the encounter id and a position
    std::string name{};
    std::string type{};
    std::string element{};
    std::string skill{};  ///< empty: the unit never takes a skill turn
    std::string enemyRole{};
    std::string targetMode{};
    std::string artId{};
    std::string appliedEffects{};  ///< once-marks joined by ";", weekly guard keys joined by "|"
    std::string quality{};
    std::string burnSourceName{};
    std::string poisonSourceName{};
    std::string techniqueId{};
    std::string techniqueBranch{};
    std::string artifactId{};
    std::string artifactName{};
    std::string artifactEffect{};
    std::string artifactBranch{};
    std::string innerCoreEffects{};  ///< "effect:value:branch:full:category" entries joined by "|"
    std::string daoSealType{};
    std::string daoSealLastCleansedStatus{};

    int maxHp = 0;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;
    int spellPower = 0;
    int shield = 0;
    int burnRounds = 0;
    int burnDamage = 0;
    int poisonRounds = 0;
    int poisonDamage = 0;
    int poisonTickCapPercent = 0;  ///< above 0: the most a tick takes, in percent of maxHp
    int powerPressureTier = 0;     ///< 0 to 2, on mainline enemies far above the formation
    int stunnedTurns = 0;
    int skillInterval = 3;  ///< skill turns fall on the multiples of this, at least 2
    int skillLevel = 1;
    int skillDamageRate = 135;
    int techniqueEffectValue = 0;

    int hitRate = 0;
    int dodgeRate = 0;
    int comboRate = 0;
    int comboCount = 0;  ///< most hits of a chain
    int counterRate = 0;
    int physicalCritRate = 0;
    int spellHitRate = 0;
    int spellCritRate = 0;
    int spellPenetration = 0;
    int spellResistance = 0;
    int skillDamageBonusPercent = 0;
    int skillHealBonusPercent = 0;
    int skillShieldBonusPercent = 0;
    int counterSuppression = 0;
    int skillExpectedValue = 0;     ///< worth of the skill per round, for power ratings
    int mechanicExpectedValue = 0;  ///< worth of the inner cores per round
    int artifactValue = 0;

    int daoSealRank = 0;
    int daoSealControlProtectionTurns = 0;
    int daoSealCleanseCooldown = 0;
    int daoSealShieldTransferRound = -1;
    int daoSealTriggerCount = 0;
    int daoSealBossSlowTurns = 0;
    int daoSealBossSpeedBefore = 0;
    int daoSealBossDodgeBefore = 0;

    float damageScale = 1.0f;  ///< multiplies all damage the unit deals
    float burnDamageScale = 1.0f;
    float poisonDamageScale = 1.0f;
    float poisonDamageTakenScale = 1.0f;  ///< 0 or less: immune

    bool playerSide = false;
    bool taunt = false;
    bool burnSourcePlayerSide = false;
    bool poisonSourcePlayerSide = false;
    bool powerGuardActive = false;
    bool poisonCannotKill = false;
    bool huntMarked = false;
    bool daoSealIsElite = false;
    bool daoSealIsBoss = false;
    bool daoSealShieldTransferred = false;
    bool daoSealBreakGuard = false;     ///< the next damage taken is softened
    bool daoSealControlAction = false;  ///< only kept for the save format
    int daoSealBreakGuardTurns = 0;     ///< only kept for the save format
    int confusedTurns = 0;
    bool innerCoreStunGuardUsed = false;
    std::string row = "前排";

    bool Stands() const { return hp > 0; }

    bool operator==(const BattleUnitSnapshot&) const = default;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("type", self.type);
        field("element", self.element);
        field("skill", self.skill);
        field("enemyRole", self.enemyRole);
        field("targetMode", self.targetMode);
        field("artId", self.artId);
        field("appliedEffects", self.appliedEffects);
        field("quality", self.quality);
        field("burnSourceName", self.burnSourceName);
        field("poisonSourceName", self.poisonSourceName);
        field("techniqueId", self.techniqueId);
        field("techniqueBranch", self.techniqueBranch);
        field("artifactId", self.artifactId);
        field("artifactName", self.artifactName);
        field("artifactEffect", self.artifactEffect);
        field("artifactBranch", self.artifactBranch);
        field("innerCoreEffects", self.innerCoreEffects);
        field("daoSealType", self.daoSealType);
        field("daoSealLastCleansedStatus", self.daoSealLastCleansedStatus);
        field("maxHp", self.maxHp);
        field("hp", self.hp);
        field("attack", self.attack);
        field("defense", self.defense);
        field("speed", self.speed);
        field("spellPower", self.spellPower);
        field("shield", self.shield);
        field("burnRounds", self.burnRounds);
        field("burnDamage", self.burnDamage);
        field("poisonRounds", self.poisonRounds);
        field("poisonDamage", self.poisonDamage);
        field("poisonTickCapPercent", self.poisonTickCapPercent);
        field("powerPressureTier", self.powerPressureTier);
        field("stunnedTurns", self.stunnedTurns);
        field("skillInterval", self.skillInterval);
        field("skillLevel", self.skillLevel);
        field("skillDamageRate", self.skillDamageRate);
        field("techniqueEffectValue", self.techniqueEffectValue);
        field("hitRate", self.hitRate);
        field("dodgeRate", self.dodgeRate);
        field("comboRate", self.comboRate);
        field("comboCount", self.comboCount);
        field("counterRate", self.counterRate);
        field("physicalCritRate", self.physicalCritRate);
        field("spellHitRate", self.spellHitRate);
        field("spellCritRate", self.spellCritRate);
        field("spellPenetration", self.spellPenetration);
        field("spellResistance", self.spellResistance);
        field("skillDamageBonusPercent", self.skillDamageBonusPercent);
        field("skillHealBonusPercent", self.skillHealBonusPercent);
        field("skillShieldBonusPercent", self.skillShieldBonusPercent);
        field("counterSuppression", self.counterSuppression);
        field("skillExpectedValue", self.skillExpectedValue);
        field("mechanicExpectedValue", self.mechanicExpectedValue);
        field("artifactValue", self.artifactValue);
        field("daoSealRank", self.daoSealRank);
        field("daoSealControlProtectionTurns", self.daoSealControlProtectionTurns);
        field("daoSealCleanseCooldown", self.daoSealCleanseCooldown);
        field("daoSealShieldTransferRound", self.daoSealShieldTransferRound);
        field("daoSealTriggerCount", self.daoSealTriggerCount);
        field("daoSealBossSlowTurns", self.daoSealBossSlowTurns);
        field("daoSealBossSpeedBefore", self.daoSealBossSpeedBefore);
        field("daoSealBossDodgeBefore", self.daoSealBossDodgeBefore);
        field("damageScale", self.damageScale);
        field("burnDamageScale", self.burnDamageScale);
        field("poisonDamageScale", self.poisonDamageScale);
        field("poisonDamageTakenScale", self.poisonDamageTakenScale);
        field("playerSide", self.playerSide);
        field("taunt", self.taunt);
        field("burnSourcePlayerSide", self.burnSourcePlayerSide);
        field("poisonSourcePlayerSide", self.poisonSourcePlayerSide);
        field("powerGuardActive", self.powerGuardActive);
        field("poisonCannotKill", self.poisonCannotKill);
        field("huntMarked", self.huntMarked);
        field("daoSealIsElite", self.daoSealIsElite);
        field("daoSealIsBoss", self.daoSealIsBoss);
        field("daoSealShieldTransferred", self.daoSealShieldTransferred);
        field("daoSealBreakGuard", self.daoSealBreakGuard);
        field("daoSealControlAction", self.daoSealControlAction);
        field("daoSealBreakGuardTurns", self.daoSealBreakGuardTurns);
        field("confusedTurns", self.confusedTurns);
        field("innerCoreStunGuardUsed", self.innerCoreStunGuardUsed);
        field("row", self.row);
    }
};

/// One side of a battle, in position order.
using BattleUnits = std::vector<BattleUnitSnapshot>;

/// One entry of the battle log. The indices count within the side that the matching flag names.
struct BattleAction {
    int round = 0;  ///< 0 before the first round
    int actorIndex = 0;
    int targetIndex = 0;
    int amount = 0;  ///< hit points taken or restored, or shield gained
    int targetHpAfter = 0;
    int targetMaxHpAfter = 0;  ///< the target's maximum hit points then, which a mechanic may raise; 0 when not known
    int comboIndex = 0;
    int absorbed = 0;  ///< damage the target's shield took

    bool actorPlayerSide = false;  ///< for a tick, the side of the status's source
    bool targetPlayerSide = false;
    bool skill = false;
    bool physical = false;
    bool spell = false;
    bool heal = false;
    bool shield = false;
    bool defeat = false;
    bool dodge = false;     ///< a physical miss
    bool resisted = false;  ///< a missed spell or fellow skill
    bool critical = false;
    bool combo = false;
    bool counter = false;
    bool assault = false;
    bool phase = false;     ///< the announcement of a mechanic
    bool status = false;    ///< a lost turn, a tick, a cleanse and the like
    bool ultimate = false;  ///< part of a fellow's skill turn
    bool revive = false;

    std::string actorName{};
    std::string targetName{};
    std::string skillName{};   ///< the entry's log text
    std::string statusAdds{};  ///< status tags joined by "|"
    std::string statusRemoves{};

    bool operator==(const BattleAction&) const = default;

    static void Fields(auto& self, auto& field) {
        field("round", self.round);
        field("actorIndex", self.actorIndex);
        field("targetIndex", self.targetIndex);
        field("amount", self.amount);
        field("targetHpAfter", self.targetHpAfter);
        field("targetMaxHpAfter", self.targetMaxHpAfter);
        field("comboIndex", self.comboIndex);
        field("absorbed", self.absorbed);
        field("actorPlayerSide", self.actorPlayerSide);
        field("targetPlayerSide", self.targetPlayerSide);
        field("skill", self.skill);
        field("physical", self.physical);
        field("spell", self.spell);
        field("heal", self.heal);
        field("shield", self.shield);
        field("defeat", self.defeat);
        field("dodge", self.dodge);
        field("resisted", self.resisted);
        field("critical", self.critical);
        field("combo", self.combo);
        field("counter", self.counter);
        field("assault", self.assault);
        field("phase", self.phase);
        field("status", self.status);
        field("ultimate", self.ultimate);
        field("revive", self.revive);
        field("actorName", self.actorName);
        field("targetName", self.targetName);
        field("skillName", self.skillName);
        field("statusAdds", self.statusAdds);
        field("statusRemoves", self.statusRemoves);
    }
};

/// A resolved battle: the outcome, both sides before and after, and the log that the screen plays back.
struct AutoBattleResult {
    bool win = false;
    bool roundLimitReached = false;  ///< both sides still stood at the end
    int rounds = 0;                  ///< the last round begun
    int battleSeed = 0;
    std::string outcomeReason{};

    BattleUnits allies{};  ///< after the pre-battle modifiers, before the opening
    BattleUnits enemies{};
    BattleUnits finalAllies{};
    BattleUnits finalEnemies{};
    std::vector<BattleAction> actions{};

    int allyDamage = 0;
    int enemyDamage = 0;
    int allyHealing = 0;
    int criticalCount = 0;
    int dodgeCount = 0;

    bool operator==(const AutoBattleResult&) const = default;

    static void Fields(auto& self, auto& field) {
        field("win", self.win);
        field("roundLimitReached", self.roundLimitReached);
        field("rounds", self.rounds);
        field("battleSeed", self.battleSeed);
        field("outcomeReason", self.outcomeReason);
        field("allies", self.allies);
        field("enemies", self.enemies);
        field("finalAllies", self.finalAllies);
        field("finalEnemies", self.finalEnemies);
        field("actions", self.actions);
        field("allyDamage", self.allyDamage);
        field("enemyDamage", self.enemyDamage);
        field("allyHealing", self.allyHealing);
        field("criticalCount", self.criticalCount);
        field("dodgeCount", self.dodgeCount);
    }
};
