#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sect/rules/sect_config_rows.h"

/// The fifteen design tables of the sect mode. Lookups give the first matching row, or null.
struct SectConfigs {
    std::vector<SectBuildingConfig> Buildings;
    std::vector<SectMissionConfig> Missions;
    std::vector<SectFactionConfig> Factions;
    std::vector<SectNodeConfig> Nodes;
    std::vector<SectRegionConfig> Regions;
    std::vector<SectNameConfig> Names;
    std::vector<SectTacticConfig> Tactics;
    std::vector<SectSupplyConfig> Supplies;
    std::vector<SectDispositionConfig> Dispositions;
    std::vector<SectWorldIntentConfig> WorldIntents;
    std::vector<SectWorldEventConfig> WorldEvents;
    std::vector<SectPolicyConfig> Policies;
    std::vector<std::string> SectNames;
    SectCombatBalanceConfig CombatBalance;

    /// The tables in use, read and validated on the first call. Throws TableError, and tries again next time.
    static const SectConfigs& Load();

    /// Throws TableError, beginning "[宗门配置] ", at the first rule that the tables break.
    void Validate() const;

    /// The settings table only overrides: each caller names its own default. Keys ignore case.
    int Setting(std::string_view key, int fallback) const;
    void SetSetting(std::string_view key, int value);

    const SectBuildingConfig* Building(std::string_view id) const;
    const SectMissionConfig* Mission(std::string_view id) const;
    const SectFactionConfig* Faction(std::string_view id) const;
    const SectNodeConfig* Node(std::string_view id) const;
    const SectDispositionConfig* Disposition(std::string_view id) const;
    const SectPolicyConfig* Policy(std::string_view id) const;
    const SectRegionConfig* Region(int index) const;
    const SectTacticConfig* Tactic(std::string_view id) const;              ///< Else "steady".
    const SectSupplyConfig* Supply(std::string_view id) const;              ///< Else "standard".
    const SectWorldIntentConfig* WorldIntent(std::string_view type) const;  ///< By type, else by id.
    const SectWorldEventConfig* WorldEvent(std::string_view type) const;    ///< By type, else by id.

    /// A row's name, or `fallback` without the row.
    std::string NodeName(std::string_view id, std::string_view fallback) const;
    std::string FactionName(std::string_view id, std::string_view fallback) const;

    /// "beast", "bandit" or "gate"; empty for a node that has no clearing battle.
    static std::string ChallengeKind(const SectNodeConfig& node);

    float WorldMapScale() const;
    float WorldMapX(const SectNodeConfig& node) const;
    float WorldMapY(const SectNodeConfig& node) const;

    /// Whether the text is a well-formed sect reward expression.
    static bool ValidResourceBundle(std::string_view text);

private:
    std::map<std::string, int> settings;  ///< Keys in lower case.
};
