#pragma once

#include <cstdint>
#include <string>

/// A major realm. Its position in the table is the realm index of the player state.
struct RealmConfig {
    std::string id;
    std::string name;
    std::string description;
    int64_t need = 0;  ///< Stage s (from 0) needs need * (s + 1) cultivation.
    int hp = 0;
    int attack = 0;
    int defense = 0;
};

/// A weapon, armour or artifact template.
struct ItemConfig {
    std::string id;
    std::string name;
    std::string type;  ///< "weapon", "armor" or "artifact".
    std::string description;
    std::string effect;
    std::string branchA;
    std::string branchAEffect;
    std::string branchB;
    std::string branchBEffect;
    std::string setId;  ///< The two-piece set; empty for none.
    std::string affix1;
    std::string affix2;
    int tier = 0;  ///< Also the forge mastery needed.
    int attack = 0;
    int defense = 0;
    int cost = 0;       ///< Ore to forge one.
    int stoneCost = 0;  ///< Spirit stones to forge an artifact.
    int rareCost = 0;   ///< Artifact sand to forge an artifact.
    int load = 0;
    int effectValue = 0;
    int branchAValue = 0;
    int branchBValue = 0;
};

/// One of the player's techniques.
struct SkillConfig {
    std::string id;
    std::string name;
    std::string element = "无";
    std::string target = "enemy_front";
    std::string description;
    int unlockDay = 0;  ///< Cultivation mastery needed.
    int power = 0;
    int interval = 3;  ///< Turns between casts.
};

/// A pill, whether brewed, bought or fed to a fellow.
struct PillConfig {
    std::string id;
    std::string name;
    std::string effect;
    std::string description;
    std::string category = "cultivation";  ///< "cultivation", "recovery", "permanent" or "beast".
    int unlockDay = 0;                     ///< Alchemy mastery needed.
    int herbCost = 0;
    int stoneCost = 0;
    int cultivation = 0;
    int effectValue = 0;
    int realmLimit = 0;         ///< Uses of a permanent pill per realm; 0 for no cap.
    int fullUses = 3;           ///< Uses at the full cultivation rate.
    int cultivationDecay = 15;  ///< Percentage points lost by each further use.
    int minCultivationRate = 10;
    int dailyCap = 0;  ///< 0 for no cap.
};

/// An inner core that a fellow's core slot can learn.
struct InnerCoreConfig {
    std::string id;
    std::string name;
    std::string category;  ///< Cores of one category resonate.
    std::string description;
    std::string effect;
    std::string branchA;
    std::string branchADescription;
    std::string branchB;
    std::string branchBDescription;
    std::string icon;
    std::string pillId;     ///< Consumed to learn the core and to break through.
    int unlockFurnace = 5;  ///< Pill-room level needed.
    int unlockCount = 10;
    int baseValue = 0;
    int growthValue = 0;  ///< In fifths per level.
    int fullValue = 0;    ///< Added after the fourth breakthrough.
};
