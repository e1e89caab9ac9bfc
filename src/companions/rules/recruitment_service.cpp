/*
 * Runs recruitment: which fellows can be drawn, the daily recommendations, the shown odds and the
 * draws themselves. Draw checks the count, the tokens and the pool, then lets a Batch work out all
 * the results on copied counters. Only after that does it take the tokens, store the counters and
 * grant the fellows, so an exception from the batch leaves the state unchanged. Odds and draws
 * share one weight function, so what is shown follows what is rolled. The generator's state is
 * kept in the save and moves on with the draws.
 */
#include "companions/rules/recruitment_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "base/hash.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/ticks.h"
#include "companions/rules/companion_service.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"

std::string RecruitResult::Display() const {
    const std::string label = guarantee.empty() ? "" : fmt::format("【{}】", guarantee);
    // A first copy reads "结缘" with the name, a repeat "命魂" with the name and its shards. The
    // guarantee's label comes before either.
    return first ? fmt::format("{}结缘 · {}", label, config->name)
                 : fmt::format("{}命魂 · {} +{}", label, config->name, shards);
}

namespace RecruitmentService {
namespace {

// Ranks start at 1 and must match CompanionService::QualityRank. Tables by rank are indexed with
// rank - 1, and Shen, the last one, doubles as their size, so a new rank needs an entry in each of
// them.
enum Rank { Xuan = 1, Di, Tian, Xian, Shen };

using Weights = std::array<int64_t, Shen>;

constexpr uint32_t kGeneratorStart = GameState::kInitialRecruitRngState;
constexpr int kRecommendationWave = 2;
constexpr int kDuplicateShardsByRank[] = {2, 4, 6, 10, 16};

int RankOf(const FellowConfig* fellow) { return CompanionService::QualityRank(fellow->quality); }

bool HasRank(const Fellows& fellows, int rank) { return FindBy(fellows, RankOf, rank) != nullptr; }

// Takes the list by value, so the filter leaves the caller's list as it was.
Fellows Where(Fellows fellows, auto keep) {
    std::erase_if(fellows, [&](const FellowConfig* fellow) { return !keep(fellow); });
    return fellows;
}

Fellows OfRank(const Fellows& fellows, int rank) {
    return Where(fellows, [&](const FellowConfig* fellow) { return RankOf(fellow) == rank; });
}

Weights RankWeights(const RecruitmentSettingsConfig& settings, bool divinePool, bool highPity) {
    // The high guarantee rolls between 天 and 仙 alone. In an ordinary roll 神 has no weight unless
    // the pool holds such a fellow, so a roll cannot land on a rank that the pool lacks.
    Weights weights = highPity ? Weights{0, 0, settings.highPityTianWeight, settings.highPityXianWeight, 0}
                               : Weights{settings.xuanWeight, settings.diWeight, settings.tianWeight,
                                         settings.xianWeight, divinePool ? settings.shenWeight : 0};
    // A negative weight would distort both the sum and the subtraction in WeightedRank, so it
    // counts as 0.
    for (auto& weight : weights) weight = std::max<int64_t>(0, weight);
    return weights;
}

int64_t Sum(const Weights& weights) { return std::accumulate(weights.begin(), weights.end(), int64_t{0}); }

/// The ranks of the six recommendation slots mirror those of the second wave of fellows.
std::vector<int> RecommendationRanks(const GameConfigs& configs) {
    std::vector<int> ranks;
    for (const auto& row : configs.RecruitmentPoolEntries) {
        const FellowConfig* fellow = row.releaseWave == kRecommendationWave ? configs.Fellow(row.fellowId) : nullptr;
        if (fellow) ranks.push_back(RankOf(fellow));
    }
    // The rows set the pattern only when exactly six of them have a fellow. With any other number
    // the fixed pattern applies.
    return ranks.size() == 6 ? ranks : std::vector<int>{Shen, Xian, Xian, Tian, Tian, Di};
}

// The lower bound of 1 avoids a division by zero; the caller must still have an element to index.
int StableIndex(std::string_view text, int count) { return StableHash(text) % std::max(1, count); }

/// Makes a batch's draws on its own copy of the counters, so that a fault in the tables cannot cost the player
/// anything.
class Batch {
public:
    Batch(const GameState& state, const GameConfigs& configs)
        : configs(configs),
          divinePool(IsDivinePool(state, configs)),
          generator(static_cast<uint32_t>(state.recruitRngState)),
          drawsMade(state.recruitCount),
          highPity(state.recruitPity),
          immortalPity(state.recruitImmortalPity),
          divinePity(state.recruitDivinePity) {
        const Fellows pool = Pool(state, configs);
        // Today's recommendations are fixed here for the whole batch, so a batch that runs past
        // midnight keeps one set.
        const Fellows today = DailyRecommendations(state, configs);
        for (int rank = Xuan; rank <= Shen; ++rank) {
            // The names refer to the entry in candidates, so the assignments below fill the
            // member. Recommended and ordinary fellows together make up the rank's full list.
            auto& [all, recommended, ordinary] = candidates[rank - 1];
            all = OfRank(pool, rank);
            recommended = OfRank(today, rank);
            ordinary = Where(all, [&](const FellowConfig* fellow) { return !Has(today, fellow); });
        }
        unowned = Where(pool, [&](const FellowConfig* fellow) { return !IsOwned(state, fellow->id); });
    }

    std::vector<RecruitResult> Draw(int count) {
        std::vector<RecruitResult> results;
        results.reserve(count);
        // True while the current block of ten has given nothing but 玄 fellows.
        bool plainBlock = true;
        for (int i = 0; i < count; ++i) {
            const bool endsBlock = i % 10 == 9;
            // The first-draw promise needs a single draw and a count of 0, so a player who starts
            // with ten does not get it. The tenth draw of a block (i = 9, 19, 29 and so on) is
            // promised a 地 fellow if the nine before it were all 玄. A batch of one never reaches a
            // block's end.
            const char* promise = count == 1 && drawsMade == 0 ? "首契"
                                  : endsBlock && plainBlock    ? "十连保底"
                                                               : nullptr;
            results.push_back(DrawOne(promise));
            // The end of a block resets the flag whatever was drawn, so the hundred blocks of a
            // thousand draws are judged separately.
            plainBlock = endsBlock || (plainBlock && RankOf(results.back().config) == Xuan);
        }
        return results;
    }

    void StoreCounters(GameState& state) const {
        // The generator is unsigned here and an int in the state. The cast back in the constructor
        // restores the same bits.
        state.recruitRngState = static_cast<int>(generator);
        state.recruitCount = drawsMade;
        state.recruitPity = highPity;
        state.recruitImmortalPity = immortalPity;
        state.recruitDivinePity = divinePity;
    }

private:
    struct Candidates {
        Fellows all;
        Fellows recommended;
        Fellows ordinary;
    };

    // A null guarantee marks an ordinary weighted draw. Otherwise it is both the label for the
    // player and the sign that an unowned fellow is preferred.
    struct Decision {
        int rank;
        const char* guarantee;
    };

    /// `promise` is the label under which this draw is owed a 地阶 fellow, if it is.
    RecruitResult DrawOne(const char* promise) {
        // Counters go up before the rank is decided, so the limit includes the present draw: with
        // a limit of 10, nine draws without success make the tenth certain. The divine counter
        // stands still while the pool has no 神 fellow, and keeps its value.
        ++drawsMade;
        ++highPity;
        ++immortalPity;
        if (divinePool) ++divinePity;

        const auto [rank, guarantee] = DecideRank(promise);
        const Candidates& ofRank = candidates[rank - 1];
        // An empty rank stops the batch rather than handing out a lower one. Nothing has been
        // written to the state at this point.
        if (ofRank.all.empty()) {
            throw std::runtime_error(
                fmt::format("[契缘配置错误] 当前契缘池缺少{}候选，已阻止跨品质降级。", QualityName(rank)));
        }
        const FellowConfig* fellow = guarantee ? SelectGuaranteedCard(ofRank) : SelectWeightedCard(ofRank);

        // Any draw of a rank resets the counters up to that rank, whether by luck or by guarantee.
        // A 仙 fellow clears the first two, a 神 fellow all three.
        if (rank >= Tian) highPity = 0;
        if (rank >= Xian) immortalPity = 0;
        if (rank >= Shen) divinePity = 0;
        // Taking the fellow off the list at once makes a second copy in the same batch a
        // duplicate, although the state does not own it yet.
        const bool first = std::erase(unowned, fellow) > 0;
        return {fellow, first, first ? 0 : kDuplicateShardsByRank[rank - 1], guarantee ? guarantee : ""};
    }

    Decision DecideRank(const char* promise) {
        // The highest guarantee wins when several are due. It loses nothing for the lower ones,
        // because a higher rank meets them too and resets their counters. A promise comes last, as
        // every pity guarantee gives better than 地.
        if (divinePool && divinePity >= DivinePityLimit(configs)) return {Shen, "神阶保底"};
        if (immortalPity >= ImmortalPityLimit(configs)) return {Xian, "仙阶保底"};
        if (highPity >= HighPityLimit(configs)) return {WeightedRank(true), "高阶保底"};
        if (promise) return {Di, promise};
        return {WeightedRank(false), nullptr};
    }

    int WeightedRank(bool forHighPity) {
        const Weights weights = RankWeights(configs.RecruitmentSettings, divinePool, forHighPity);
        const int64_t sum = Sum(weights);
        if (sum <= 0) throw std::runtime_error("[契缘配置错误] 品质权重合计必须大于0。");
        int rank = 0;
        // With weights 60, 25, 10, 5 and 0, a roll of 70 becomes 10, then -15, and the loop ends
        // at rank 2. A weight of 0 leaves the roll unchanged, so its rank is never the one
        // returned. The roll is below the sum, which keeps the index within the array.
        for (int64_t roll = NextInt(sum); roll >= 0; ++rank) roll -= weights[rank];
        return rank;
    }

    /// A guarantee goes to a fellow that the player lacks, and among those to a recommended one.
    const FellowConfig* SelectGuaranteedCard(const Candidates& ofRank) {
        for (const Fellows* group : {&ofRank.recommended, &ofRank.ordinary}) {
            const Fellows lacking = Where(*group, [&](const FellowConfig* fellow) { return Has(unowned, fellow); });
            if (!lacking.empty()) return Pick(lacking);
        }
        // The player already owns the whole rank, so the guarantee gives a duplicate.
        return Pick(ofRank.all);
    }

    /// The two groups share the rank's odds evenly, whatever their sizes.
    const FellowConfig* SelectWeightedCard(const Candidates& ofRank) {
        // With one recommended fellow and nine others, the recommended one has half of the rank's
        // odds and each of the others one in eighteen. An empty group passes its half to the
        // other.
        if (ofRank.recommended.empty()) return Pick(ofRank.ordinary);
        if (ofRank.ordinary.empty()) return Pick(ofRank.recommended);
        return Pick(NextInt(2) == 0 ? ofRank.recommended : ofRank.ordinary);
    }

    // The list must not be empty.
    const FellowConfig* Pick(const Fellows& fellows) { return fellows[NextInt(Count(fellows))]; }

    /// A choice of one does not move the generator.
    int64_t NextInt(int64_t bound) {
        if (bound < 2) return 0;
        // Xorshift never leaves 0, so a zero state, as in a record without a seed, is replaced by
        // the starting value.
        generator = Xorshift32(generator != 0 ? generator : kGeneratorStart);
        return generator % bound;
    }

    const GameConfigs& configs;
    const bool divinePool;
    std::array<Candidates, Shen> candidates;
    Fellows unowned;
    uint32_t generator;
    int drawsMade;
    int highPity;
    int immortalPity;
    int divinePity;
};

void Grant(GameState& state, const RecruitResult& result) {
    FellowState* fellow = state.FindFellow(result.config->id);
    // The pointer is taken from emplace_back, after any move of the vector's elements. A record
    // can exist for a fellow that is not acquired, so the flag is set in both cases.
    if (!fellow) fellow = &state.fellows.emplace_back(result.config->id, true);
    fellow->acquired = true;
    fellow->shards = EconomyValueService::Add(fellow->shards, result.shards);
}

}  // namespace

// Costs and limits from the settings are raised to at least 1, so a zero or negative entry cannot
// make draws free. A limit of 1 makes its guarantee apply to every draw it covers.
int SingleCost(const GameConfigs& configs) { return std::max(1, configs.RecruitmentSettings.singleCost); }
int TenCost(const GameConfigs& configs) { return std::max(1, configs.RecruitmentSettings.tenCost); }
int ThousandCost(const GameConfigs& configs) { return TenCost(configs) * 100; }
int HighPityLimit(const GameConfigs& configs) { return std::max(1, configs.RecruitmentSettings.highPity); }
int ImmortalPityLimit(const GameConfigs& configs) { return std::max(1, configs.RecruitmentSettings.immortalPity); }
int DivinePityLimit(const GameConfigs& configs) { return std::max(1, configs.RecruitmentSettings.divinePity); }

std::string QualityName(int rank) {
    // A number outside the ranks gets the lowest rank's name instead of reading past the table.
    return std::string(CompanionService::kQualityNames[rank >= Xuan && rank <= Shen ? rank - 1 : 0]);
}

bool IsOwned(const GameState& state, std::string_view fellowId) {
    const FellowState* fellow = state.FindFellow(fellowId);
    return fellow && fellow->acquired;
}

Fellows Pool(const GameState& state, const GameConfigs& configs) {
    Fellows pool;
    for (const auto& row : configs.RecruitmentPoolEntries) {
        // Newbie rows are open from the start, others once the main stage clears reach unlockWins;
        // a disabled row stays closed either way. Rows without a fellow are skipped and repeated
        // fellows added once.
        const bool open = row.enabled && (row.newbiePool || state.mainStageClears >= row.unlockWins);
        if (const FellowConfig* fellow = open ? configs.Fellow(row.fellowId) : nullptr) AddUnique(pool, fellow);
    }
    return pool;
}

// 神 is not required, since without one the divine guarantee and its weight are switched off. The
// other four ranks can all be asked for by weights or guarantees.
bool HasAllQualities(const GameState& state, const GameConfigs& configs) {
    const Fellows pool = Pool(state, configs);
    return HasRank(pool, Xuan) && HasRank(pool, Di) && HasRank(pool, Tian) && HasRank(pool, Xian);
}

bool IsDivinePool(const GameState& state, const GameConfigs& configs) { return HasRank(Pool(state, configs), Shen); }

Fellows DailyRecommendations(const GameState& state, const GameConfigs& configs, std::string_view dateKey) {
    Fellows free = Pool(state, configs);
    // The choice is by index, so a fixed order makes it depend on the date and the pool, not on
    // the order of the table. When progress opens new fellows, the same day's choice may change.
    SortBy(free, &FellowConfig::id);
    Fellows chosen;
    for (const int rank : RecommendationRanks(configs)) {
        if (free.empty()) break;
        // A rank with no fellow left is filled from all that remain.
        const Fellows candidates = HasRank(free, rank) ? OfRank(free, rank) : free;
        // The slot's number goes into the hashed text, so the slots of one day do not all use the
        // same hash.
        chosen.push_back(candidates[StableIndex(fmt::format("{}|{}", dateKey, chosen.size()), Count(candidates))]);
        // A chosen fellow cannot come again. A pool of fewer than six therefore gives a shorter
        // list.
        std::erase(free, chosen.back());
    }
    return chosen;
}

Fellows DailyRecommendations(const GameState& state, const GameConfigs& configs) {
    return DailyRecommendations(state, configs, GameClock::CurrentDateKey());
}

std::string NextDateKey(std::string_view dateKey) {
    const auto day = ParseDateKey(dateKey);
    // A key that cannot be parsed counts as today, which makes the result tomorrow's key.
    return DateKey((day ? *day : GameClock::CurrentChinaTime()) + Days(1));
}

Odds QualityOdds(const GameState& state, const GameConfigs& configs, bool highPity) {
    const Weights weights = RankWeights(configs.RecruitmentSettings, IsDivinePool(state, configs), highPity);
    const int64_t sum = Sum(weights);
    Odds odds{};
    // Shares are percentages: a weight of 5 in a sum of 200 is 2.5. If all weights are 0 the odds
    // stay 0, while a draw would throw.
    if (sum > 0) std::ranges::transform(weights, odds.begin(), [&](int64_t weight) { return weight * 100.0 / sum; });
    return odds;
}

std::vector<RecruitResult> Draw(GameState& state, const GameConfigs& configs, int count) {
    // Other counts have no price. An unknown count, too few tokens or an incomplete pool all give
    // an empty list and change nothing.
    if (count != 1 && count != 10 && count != 1000) return {};
    const int cost = count == 1 ? SingleCost(configs) : count == 10 ? TenCost(configs) : ThousandCost(configs);
    if (state.fateTokens < cost || !HasAllQualities(state, configs)) return {};

    Batch batch(state, configs);
    // The results must be complete before the next line takes the tokens, because a fault in the
    // tables is thrown from here.
    auto results = batch.Draw(count);
    state.fateTokens -= cost;
    batch.StoreCounters(state);
    for (const auto& result : results) Grant(state, result);
    return results;
}

}  // namespace RecruitmentService
