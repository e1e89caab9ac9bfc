/*
 * Builds the square grid of a treasure hunt from a seed and answers questions about its cells.
 * Generate lays a blank grid, places the chests for the seals, scatters the other features over
 * the free cells and then fills in rewards, beasts, danger counts and hints. All random choices
 * come from one generator, so the order and number of draws are part of the result: an added or
 * moved draw changes the grids that existing seeds produce. The per-cell lists of the run share
 * one index, row * size + column.
 */
#include "modes/adventure/rules/treasure_grid.h"

#include "base/lists.h"
#include "base/random.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace TreasureMapService {
namespace {

using namespace TreasureCell;

constexpr int kLastTemplateDay = 12;

struct CellKind {
    Type type;
    std::string_view name;
    std::string_view hint;
};

// The first entry must stay the plain path, since KindOf falls back to it for unknown numbers.
// Some hints are shared on purpose of display: beasts and traps read alike, as do veins and clues.
constexpr CellKind kCellKinds[] = {
    {kPath, "古道", "平静"}, {kVein, "灵脉", "灵机"}, {kChest, "宝匣", "宝光"},   {kBeast, "凶兽", "凶险"},
    {kClue, "线索", "灵机"}, {kTrap, "机关", "凶险"}, {kFortune, "仙缘", "奇遇"}, {kCore, "核心", "核心"},
};

const CellKind& KindOf(int type) {
    const CellKind* kind = FindBy(kCellKinds, &CellKind::type, type);
    return kind ? *kind : kCellKinds[0];
}

/// Wraps on purpose.
int RunSeed(const GameState& state, int tier) {
    // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined. The cast
    // back to int can make the seed negative.
    const auto term = [](int value, uint32_t factor) { return static_cast<uint32_t>(value) * factor; };
    return static_cast<int>(term(state.worldProgress, 7919) + term(tier, 3571) + term(state.mapFragments, 104729) +
                            term(state.treasureMapAttemptSerial, 48611) + 108301);
}

/// A grid of plain paths, with the player at the foot and the core at the head.
TreasureMapRunState BlankRun(const TreasureMapConfig& map, int seed) {
    TreasureMapRunState run{.active = true,
                            .rulesVersion = TreasureMapRunState::kRulesVersion,
                            .tier = map.tier,
                            .size = Clamp(map.size, 5, 6),
                            .seed = seed,
                            .sealsTotal = std::max(1, map.coreSeals),
                            .stepsLeft = map.stepBudget};
    const int cells = run.size * run.size;
    run.Resize(cells);
    run.cellType.assign(cells, kPath);
    // On a grid of size 5 the core is cell 2 and the player starts at 5 * 4 + 2 = 22. On size 6
    // they are cells 3 and 33.
    run.cellType[run.size / 2] = kCore;
    run.currentIndex = run.size * (run.size - 1) + run.size / 2;
    run.revealed[run.currentIndex] = true;
    run.scouted[run.currentIndex] = true;
    return run;
}

/// Zigzags the seals' chests up the middle, so that the way to the core passes them all. Returns how many fit.
int PlaceGuaranteedKeyChests(TreasureMapRunState& run) {
    int placed = 0;
    // Past this many, the zigzag has reached its top row and only repeats itself.
    const int seals = std::min(run.sealsTotal, run.size);
    for (int i = 0; i < seals; ++i) {
        // Starts one row above the player and climbs, alternating between the columns left and
        // right of the middle. On size 5 the cells are 16, 13, 6 and 8. Rows stay between 1 and
        // size - 2, so neither the core nor the start is overwritten.
        const int row = std::max(1, run.size - 2 - i);
        const int column = run.size / 2 - 1 + 2 * (i % 2);
        int& type = run.cellType[row * run.size + column];
        // A fifth seal on size 5 lands on cell 6 again. It is not counted, so PlaceFeatures puts
        // that chest elsewhere.
        if (type == kChest) continue;
        type = kChest;
        ++placed;
    }
    return placed;
}

std::vector<int> ShuffledFreeCells(const TreasureMapRunState& run, SeededRandom& random) {
    std::vector<int> cells;
    for (int index = 0; index < Count(run.cellType); ++index) {
        // The core and the seals' chests are no longer paths and drop out by type. The start still
        // is one, so it needs its own test.
        if (run.cellType[index] == kPath && index != run.currentIndex) cells.push_back(index);
    }
    for (int i = Count(cells) - 1; i > 0; --i) std::swap(cells[i], cells[random.Next(i + 1)]);
    return cells;
}

// The seals' chests go first, so that the list of free cells leaves them out. The remaining chests
// bring the total up to the larger of chestCount and sealsTotal: 6 chests with 3 seals already
// placed leave 3 to scatter. When the free cells run out, features late in the list are cut first,
// so their order is a priority.
void PlaceFeatures(TreasureMapRunState& run, const TreasureMapConfig& map, SeededRandom& random) {
    const int keyChests = PlaceGuaranteedKeyChests(run);
    const std::vector<int> available = ShuffledFreeCells(run, random);
    const std::pair<Type, int> features[] = {
        {kBeast, map.beastCount},
        {kTrap, map.trapCount},
        {kChest, std::max(map.chestCount, run.sealsTotal) - keyChests},
        {kVein, map.veinCount},
        {kClue, map.clueCount},
        {kFortune, map.fortuneCount},
    };
    auto next = available.begin();
    for (const auto& [type, count] : features) {
        for (int i = 0; i < count && next != available.end(); ++i) run.cellType[*next++] = type;
    }
}

// The chance of fog is 8% at tier 0, 15% at tier 1 and 22% from tier 2 on. The core is never
// fogged and takes no draw.
std::string_view BroadHint(int type, SeededRandom& random, int tier) {
    const bool fogged = type != kCore && random.NextDouble() < 0.08 + 0.07 * Clamp(tier, 0, 2);
    return fogged ? "迷雾" : KindOf(type).hint;
}

// Needs every cell type in place, because the danger count looks at neighbours on all sides. Each
// cell draws its beast before its hint. With no beasts to choose from, a beast cell gets no
// encounter and takes no draw for one.
void FurnishCells(TreasureMapRunState& run, const GameConfigs& configs,
                  const std::vector<const EncounterConfig*>& beasts, SeededRandom& random) {
    for (int index = 0; index < Count(run.cellType); ++index) {
        const int type = run.cellType[index];
        if (const TreasureTileConfig* tile = configs.TreasureTile(type)) {
            if (type == kChest) run.cellReward[index] = tile->reward;
            if (type == kVein || type == kFortune) run.cellRelic[index] = tile->relic;
        }
        if (type == kBeast && !beasts.empty()) run.cellEncounter[index] = beasts[random.Next(Count(beasts))]->id;
        run.neighborDanger[index] =
            CountIf(NeighborsEight(run, index), [&](int neighbor) { return IsDanger(run.cellType[neighbor]); });
        run.cellHint[index] = BroadHint(type, random, run.tier);
    }
}

struct Offset {
    int rows, columns;
};

std::vector<int> Neighbors(const TreasureMapRunState& run, int index, std::initializer_list<Offset> offsets) {
    std::vector<int> neighbors;
    if (!IsOnGrid(run, index)) return neighbors;
    for (const Offset offset : offsets) {
        const int row = index / run.size + offset.rows;
        const int column = index % run.size + offset.columns;
        // Row and column are checked apart, so a step never wraps to the next row: right of cell 9
        // on size 5 is column 5, which is dropped instead of becoming cell 10.
        if (row >= 0 && row < run.size && column >= 0 && column < run.size)
            neighbors.push_back(row * run.size + column);
    }
    return neighbors;
}

}  // namespace

std::string_view TileDisplayName(int type) { return KindOf(type).name; }

bool IsDanger(int type) { return type == kBeast || type == kTrap; }

// The size test also protects the divisions by size in Neighbors.
bool IsOnGrid(const TreasureMapRunState& run, int index) { return run.size > 0 && InRange(run.cellType, index); }

bool IsAdjacentStep(const TreasureMapRunState& run, int index) {
    return Has(NeighborsFour(run, run.currentIndex), index);
}

std::vector<int> NeighborsFour(const TreasureMapRunState& run, int index) {
    return Neighbors(run, index, {{-1, 0}, {1, 0}, {0, -1}, {0, 1}});
}

std::vector<int> NeighborsEight(const TreasureMapRunState& run, int index) {
    return Neighbors(run, index, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
}

// Takes the stages of the region's day, or all stages if there are none. Bosses are dropped unless
// nothing else is left, and only then is the nearest day measured. If day 4 has no stage, days 3
// and 5 tie and both stay. Stages of the exact day all have distance 0 and are all kept.
std::vector<const EncounterConfig*> TreasureBeastPool(const GameState& state, const GameConfigs& configs) {
    const int day = Clamp(state.currentRegion + 1, 1, kLastTemplateDay);
    auto pool = Select(configs.Encounters, [day](const auto& stage) { return stage.day == day; });
    if (pool.empty()) pool = Select(configs.Encounters, [](const auto&) { return true; });

    const auto isBoss = [](const EncounterConfig* stage) { return stage->isBoss != 0; };
    if (!std::ranges::all_of(pool, isBoss)) std::erase_if(pool, isBoss);
    // Finding the minimum below needs at least one stage.
    if (pool.empty()) return pool;

    const auto distance = [day](const EncounterConfig* stage) { return std::abs(int64_t{stage->day} - day); };
    const int64_t nearest = distance(std::ranges::min(pool, {}, distance));
    std::erase_if(pool, [&](const EncounterConfig* stage) { return distance(stage) > nearest; });
    return pool;
}

void Generate(GameState& state, const GameConfigs& configs, const TreasureMapConfig& map) {
    TreasureMapRunState& run = state.treasureMapRun;
    run = BlankRun(map, RunSeed(state, map.tier));
    SeededRandom random(run.seed);
    PlaceFeatures(run, map, random);
    FurnishCells(run, configs, TreasureBeastPool(state, configs), random);
    // The cells around the start are scouted but not revealed, so they do not count as visited.
    for (const int neighbor : NeighborsFour(run, run.currentIndex)) run.scouted[neighbor] = true;
}

}  // namespace TreasureMapService
