/*
 * Runs one mortal life from the offer of identities to its ending. PrepareIdentityOffers draws the
 * offer, StartRun fills the run from the chosen identity and loads a first event, and each Choose
 * applies effects and then loads another event or finishes the life. Everything lives in
 * state.mortalJourneyRun, including the random seed, so equal state and equal choices lead to
 * equal draws. Totals that outlast a life are kept beside it in GameState and feed the
 * achievements. Event and ending conditions are tested against the run as it stands, so effects
 * must be applied before anything is selected.
 */
#include "modes/trade_story/rules/mortal_journey_service.h"

#include <array>

#include "base/lists.h"
#include "base/random.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"

namespace MortalJourneyService {
namespace {

// Xorshift started from zero yields zero for ever, so a zero seed is replaced by this nonzero one.
constexpr uint32_t kSeedForZero = 0x9E3779B9;
constexpr int kChoicesPerEvent = 3;

// The fields are views into an event row or into literals, so a Choice must not outlive the
// configuration it came from.
struct Choice {
    std::string_view text, condition, effect, next, result;

    bool Exists() const { return !IsBlank(text); }
};

// With a blank condition, effect and next it changes no attribute and queues no event, yet it goes
// through TakeChoice like the others and so enters the history and uses up a step.
constexpr Choice kEscape{.text = "暂避其锋，另寻因果", .result = "此缘尚未成熟，你暂且退开一步，转身寻向另一段因果。"};

std::array<Choice, kChoicesPerEvent> ChoicesOf(const MortalEventConfig& event) {
    return {{{event.choiceA, event.conditionA, event.effectA, event.nextA, event.resultA},
             {event.choiceB, event.conditionB, event.effectB, event.nextB, event.resultB},
             {event.choiceC, event.conditionC, event.effectC, event.nextC, event.resultC}}};
}

/// In 0..max-1. A draw with one outcome leaves the generator alone.
int Next(int& seed, int max) {
    // Also covers an empty pool: the result is then 0, which is no valid index, so callers must
    // handle emptiness themselves.
    if (max < 2) return 0;
    const uint32_t next = Xorshift32(seed == 0 ? kSeedForZero : static_cast<uint32_t>(seed));
    seed = static_cast<int>(next);
    // The remainder is taken unsigned, because the seed stored as an int may be negative and would
    // give a negative index.
    return static_cast<int>(next % static_cast<uint32_t>(max));
}

bool Holds(const GameState& state, std::string_view condition) {
    return Meets(state, state.mortalJourneyRun, condition);
}

bool HasAvailableChoice(const GameState& state, const MortalEventConfig& event) {
    return AnyOf(ChoicesOf(event),
                 [&](const Choice& choice) { return choice.Exists() && Holds(state, choice.condition); });
}

// Stepping aside does not count as an available choice, so an event is loaded only if at least one
// of its own choices is open at that moment.
bool IsPlayable(const GameState& state, const MortalEventConfig& event) {
    return Holds(state, event.condition) && HasAvailableChoice(state, event);
}

// Steps 1 to 3 are early, 4 to 7 middle, 8 to 10 crisis, and 11 onwards climax, however many steps
// the settings allow.
std::string_view PhaseOf(int step) {
    if (step <= 3) return "early";
    if (step <= 7) return "middle";
    return step <= 10 ? "crisis" : "climax";
}

/// Draws by weight among the events that fit, repeating one only when all have been used.
const MortalEventConfig* SelectEvent(GameState& state, const GameConfigs& configs) {
    MortalJourneyRunState& run = state.mortalJourneyRun;
    auto pool = Select(configs.MortalEvents, [&](const MortalEventConfig& event) {
        return (event.phase == PhaseOf(run.step) || event.phase == "any") &&
               (event.identity.empty() || event.identity == run.identityId) && IsPlayable(state, event);
    });
    const auto used = [&](const MortalEventConfig* event) { return Has(run.usedEvents, event->id); };
    // Used events are dropped while at least one fresh one fits. If all are used they stay, and
    // repeats become possible. An empty pool passes the test too and ends in the null return
    // below.
    if (!std::ranges::all_of(pool, used)) std::erase_if(pool, used);

    int total = 0;
    for (const MortalEventConfig* event : pool) total += std::max(1, event->weight);
    // Weights 5, 1 and 4 give a total of 10. A roll of 5 falls to 0 after the first, which is not
    // below zero, then to -1 after the second, which is chosen. Weights under 1 count as 1 in both
    // loops; the sums must match or a roll could run past the end.
    int roll = Next(run.seed, total);
    for (const MortalEventConfig* event : pool) {
        roll -= std::max(1, event->weight);
        if (roll < 0) return event;
    }
    return nullptr;
}

bool LoadNextEvent(GameState& state, const GameConfigs& configs) {
    MortalJourneyRunState& run = state.mortalJourneyRun;
    // A queued event skips the phase, identity and repeat filters and needs only to be playable.
    // The queue is emptied whether or not it is used, so a link works for one step.
    const MortalEventConfig* event = run.queuedEventId.empty() ? nullptr : configs.MortalEvent(run.queuedEventId);
    run.queuedEventId.clear();
    if (!event || !IsPlayable(state, *event)) event = SelectEvent(state, configs);
    if (!event) return false;

    run.currentEventId = event->id;
    AddUnique(run.usedEvents, event->id);
    AddUnique(state.mortalSeenEvents, event->id);
    return true;
}

/// The highest ending that the life has earned, or else the humblest.
const MortalEndingConfig* SelectEnding(const GameState& state, const GameConfigs& configs) {
    // The fallback below dereferences min_element, which needs at least one row.
    if (configs.MortalEndings.empty()) return nullptr;
    const auto earned =
        Select(configs.MortalEndings, [&](const auto& ending) { return Holds(state, ending.condition); });
    if (earned.empty()) return &*std::ranges::min_element(configs.MortalEndings, {}, &MortalEndingConfig::priority);
    // The comparison is reversed so that min finds the highest priority; on a tie the smaller id
    // wins, which keeps the result independent of table order.
    return std::ranges::min(earned, [](const auto* a, const auto* b) {
        return a->priority != b->priority ? a->priority > b->priority : a->id < b->id;
    });
}

// The ending is chosen while the attributes and flags of the life are still in place. The run
// takes its number from the raised total, which is what the daily reward compares.
void Finish(GameState& state, const GameConfigs& configs) {
    MortalJourneyRunState& run = state.mortalJourneyRun;
    const MortalEndingConfig* ending = SelectEnding(state, configs);
    run.active = false;
    run.complete = true;
    run.currentEventId.clear();
    run.endingId = ending ? ending->id : "";
    run.runNumber = ++state.mortalJourneyRuns;
    // An ending reached before stops here, so the rare and hidden counters count different endings
    // and not lives.
    if (!ending || !AddUnique(state.mortalUnlockedEndings, ending->id)) return;
    if (ending->tier == "稀有") ++state.mortalJourneyRareEndings;
    if (ending->hidden != 0) ++state.mortalJourneyHiddenEndings;
}

// The step rises before loading because the event's phase depends on it. With eventSteps at 12,
// the choice made at step 12 leads straight to the ending. A life also ends early when no event
// fits.
void AdvanceStep(GameState& state, const GameConfigs& configs) {
    int& step = state.mortalJourneyRun.step;
    if (step < std::max(1, configs.MortalJourneySettings.eventSteps)) {
        ++step;
        if (LoadNextEvent(state, configs)) return;
    }
    Finish(state, configs);
}

// Order matters. The effect comes first so that the next event and the ending see its result, and
// the link is queued before AdvanceStep consumes it. Achievements are refreshed last, so a closing
// choice can unlock those that count lives or endings.
Outcome TakeChoice(GameState& state, const GameConfigs& configs, const MortalEventConfig& event, const Choice& choice) {
    MortalJourneyRunState& run = state.mortalJourneyRun;
    ApplyEffects(run, choice.effect);
    run.history.push_back({event.id, event.title, std::string(choice.text), std::string(choice.result)});
    run.queuedEventId = choice.next;
    ++state.mortalJourneyChoices;
    AdvanceStep(state, configs);
    RefreshAchievements(state, configs);
    return Success(std::string(IsBlank(choice.result) ? "这一念已落入因果。" : choice.result));
}

void BeginLifeAs(MortalJourneyRunState& run, const MortalIdentityConfig& identity) {
    run.ClearForNewRun();
    run.active = true;
    run.identityId = identity.id;
    run.step = 1;
    run.physique = identity.physique;
    run.wisdom = identity.wisdom;
    run.reputation = identity.reputation;
    run.wealth = identity.wealth;
    run.karma = identity.karma;
    run.mind = identity.mind;
    run.affinity = identity.affinity;
    // Blank parts are ignored and the rest trimmed, so "debt| |orphan" sets two flags.
    for (const std::string& flag : Split(identity.initialFlags, "|")) {
        if (!IsBlank(flag)) AddUnique(run.flags, Trim(flag));
    }
}

}  // namespace

// A finished life still counts as present, so its ending stays readable and its reward claimable
// until new offers are prepared.
bool NeedsIdentityOffers(const GameState& state) {
    const MortalJourneyRunState& run = state.mortalJourneyRun;
    return !run.active && !run.complete && run.offeredIdentities.empty();
}

void PrepareIdentityOffers(GameState& state, const GameConfigs& configs, int seed) {
    MortalJourneyRunState& run = state.mortalJourneyRun;
    run.ClearForNewRun();
    // A seed of 0 asks for one derived from the number of lives, so the same count gives the same
    // offer. The product is formed in 64 bits and then wrapped to an int.
    run.seed = seed != 0 ? seed : WrapToInt(int64_t{state.mortalJourneyRuns} * 1103515245 + 1103527590);

    const int wanted = std::max(1, configs.MortalJourneySettings.identityChoices);
    auto pool =
        Select(configs.MortalIdentities, [&](const auto& row) { return row.unlockClears <= state.mainStageClears; });
    if (pool.empty()) {
        for (int i = 0; i < std::min(wanted, Count(configs.MortalIdentities)); ++i)
            pool.push_back(&configs.MortalIdentities[i]);
    }
    // Drawn rows leave the pool, so no row is offered twice. A small pool simply gives fewer
    // offers than wanted.
    while (Count(run.offeredIdentities) < wanted && !pool.empty()) {
        const auto drawn = pool.begin() + Next(run.seed, Count(pool));
        run.offeredIdentities.push_back((*drawn)->id);
        pool.erase(drawn);
    }
}

Outcome StartRun(GameState& state, const GameConfigs& configs, std::string_view identityId) {
    MortalJourneyRunState& run = state.mortalJourneyRun;
    const MortalIdentityConfig* identity = configs.MortalIdentity(identityId);
    if (!identity) return Failure("所选凡尘身份不存在");
    // An empty offer list places no limit, and any unlocked identity may then start.
    if (!run.offeredIdentities.empty() && !Has(run.offeredIdentities, identityId))
        return Failure("这次入世未出现该身份");
    if (state.mainStageClears < identity->unlockClears) return Failure("主线阅历不足，尚未解锁该身份");

    if (run.seed == 0) run.seed = WrapToInt(int64_t{state.mortalJourneyRuns} * 1664525 + 1015568748);
    // This clears the previous run, so the checks that can refuse come before it. It must also
    // precede LoadNextEvent, which filters by the new identity, step and attributes.
    BeginLifeAs(run, *identity);
    AddUnique(state.mortalUsedIdentities, identity->id);
    run.active = LoadNextEvent(state, configs);
    if (!run.active) return Failure("当前没有可用的凡尘事件，请检查配置");
    return Success(fmt::format("你暂封修为，以「{}」的身份踏入凡尘。", identity->name));
}

std::vector<MortalJourneyChoiceView> Choices(const GameState& state, const GameConfigs& configs) {
    std::vector<MortalJourneyChoiceView> views;
    const MortalEventConfig* event = configs.MortalEvent(state.mortalJourneyRun.currentEventId);
    if (!event) return views;

    const auto choices = ChoicesOf(*event);
    for (int index = 0; index < kChoicesPerEvent; ++index) {
        const Choice& choice = choices[index];
        if (!choice.Exists()) continue;
        // The index is the slot in the event, not the position in the list: with a blank second
        // choice the views carry 0 and 2.
        views.push_back({index, std::string(choice.text), DescribeCondition(choice.condition, configs),
                         DescribeEffect(choice.effect), Holds(state, choice.condition)});
    }
    // Stepping aside appears only if no choice is open. With three views it replaces the last, so
    // the list never grows beyond three.
    if (!views.empty() && !AnyOf(views, &MortalJourneyChoiceView::available)) {
        if (Count(views) == kChoicesPerEvent) views.pop_back();
        views.push_back(
            {kEscapeChoice, std::string(kEscape.text), DescribeCondition("", configs), "跳过当前困局", true});
    }
    return views;
}

// Tests availability again against the current run instead of relying on an earlier list of views.
// An index outside 0 to 2, other than kEscapeChoice, is taken as the third choice.
Outcome Choose(GameState& state, const GameConfigs& configs, int choiceIndex) {
    const MortalJourneyRunState& run = state.mortalJourneyRun;
    const MortalEventConfig* event = configs.MortalEvent(run.currentEventId);
    if (!event || !run.active) return Failure("当前没有正在进行的凡尘事件");
    if (choiceIndex == kEscapeChoice) {
        if (HasAvailableChoice(state, *event)) return Failure("当前仍有可行之路，无需避开此事");
        return TakeChoice(state, configs, *event, kEscape);
    }

    const auto choices = ChoicesOf(*event);
    const Choice& choice = InRange(choices, choiceIndex) ? choices[choiceIndex] : choices.back();
    if (!choice.Exists()) return Failure("该选择不存在");
    if (!Holds(state, choice.condition))
        return Failure("尚未满足选择条件：" + DescribeCondition(choice.condition, configs));
    return TakeChoice(state, configs, *event, choice);
}

std::string Stats(const MortalJourneyRunState& run) {
    return fmt::format("体魄 {}   才智 {}   声望 {}   家资 {}\n善恶 {}   心境 {}   仙缘 {}", run.physique, run.wisdom,
                       run.reputation, run.wealth, run.karma, run.mind, run.affinity);
}

std::string RecentHistory(const MortalJourneyRunState& run, int count) {
    if (run.history.empty()) return "这一世的因果尚未落笔。";
    std::vector<std::string> lines;
    // With 7 entries and a count of 3 this starts at index 4 and lists 4, 5 and 6, oldest first. A
    // count below 1 still shows one entry.
    for (int i = std::max(0, Count(run.history) - std::max(1, count)); i < Count(run.history); ++i) {
        const MortalJourneyHistoryEntry& entry = run.history[i];
        lines.push_back(fmt::format("「{}」{}：{}", entry.title, entry.choice, entry.result));
    }
    return Join(lines, "\n");
}

}  // namespace MortalJourneyService
