#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/test_host.h"
#include "battle/battle_records.h"
#include "core/root/game_bootstrap.h"

struct Currency {
    std::string_view name;
    int64_t (*held)(const GameState&);
};

template <auto field>
int64_t Held(const GameState& state) {
    return state.*field;
}

inline constexpr std::array<Currency, 11> kCurrencies = {{
    {"cultivation", Held<&GameState::cultivation>},
    {"stones", Held<&GameState::spiritStones>},
    {"stamina", Held<&GameState::stamina>},
    {"herbs", Held<&GameState::herbs>},
    {"ore", Held<&GameState::ore>},
    {"sand", Held<&GameState::artifactSand>},
    {"tokens", Held<&GameState::fateTokens>},
    {"essence", Held<&GameState::companionEssence>},
    {"jade", Held<&GameState::breakthroughJade>},
    {"clues", Held<&GameState::storyClues>},
    {"renown", Held<&GameState::sectContribution>},
}};

/// An amount of each of `kCurrencies`.
using Purse = std::array<int64_t, kCurrencies.size()>;

/// What one feature has come to so far. A currency that it both pays and takes in one go counts by the difference.
struct Account {
    int deeds = 0;
    int battles = 0;
    int wins = 0;
    Purse earned{};
    Purse spent{};
};

struct PlayerOptions {
    std::string dataFolder{};  ///< Empty for a temporary one. A save that lies there is played on.
    std::optional<Ticks> utc{};
    int seed = 1;
    bool videos = false;
};

/// Someone who opens the game four times a day and does what its screens offer, through the rules alone.
class Player {
public:
    static constexpr int kVisitsPerDay = 4;

    /// Throws std::runtime_error when the game does not start.
    explicit Player(const PlayerOptions& options);

    /// Comes back at the next visiting hour, plays for ten minutes and leaves the game saved.
    void Visit();
    const std::map<std::string_view, Account>& Accounts() const { return accounts; }
    /// How often each choice worth reporting, that is not a feature of its own, was made.
    const std::map<std::string_view, int>& Tallies() const { return tallies; }

    // For the features

    /// Counts a deed of the feature being played if it went through, and says whether it did.
    bool Did(bool succeeded);
    bool Did(const Outcome& outcome) { return Did(outcome.ok); }
    AutoBattleResult Fight(const EncounterConfig& encounter);
    /// Counts a battle that its mode resolved, and returns `won`.
    bool Fought(bool won);
    /// Counts a choice of the feature being played, such as a harder route.
    void Tally(std::string_view choice) { ++tallies[choice]; }
    /// Whether the feature being played has yet to spend its share of the stones, which is half.
    bool HasStonesToSpare() const { return state.spiritStones > stonesKept; }
    int VisitOfDay() const { return visits % kVisitsPerDay; }
    Ticks Now() { return root.TrustedUtcNow(); }

private:
    void PlayRound();
    void Book(std::string_view feature, const std::function<void()>& play);

    TestHost host;
    GameBootstrap root;
    std::map<std::string_view, Account> accounts;
    std::map<std::string_view, int> tallies;
    Account* account = nullptr;
    int64_t stonesKept = 0;
    int visits = 0;

public:
    GameState& state = root.State();
    const GameConfigs& configs = root.Configs();
    const bool videos;
    /// The domain that each secret-realm mode has lately gone well in.
    struct {
        int expedition = 0, rogue = 0, endless = 0;
    } domains;
};
