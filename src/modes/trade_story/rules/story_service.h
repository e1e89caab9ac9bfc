#pragma once

#include <string>

#include "base/outcome.h"

struct EncounterConfig;
struct GameConfigs;
struct GameState;
struct StoryConfig;

/// The story: a chain of chapters, each answered by one of two choices. `first` picks choice A.
/// To answer one: CanChoose; then, if it has a ChoiceBattle, fight it and SettleBattle; otherwise CompleteChoice.
namespace StoryService {

/// How many chapters the player's clues and first clears have opened.
int ReadableChapters(const GameState& state, const GameConfigs& configs);
/// The chapter to answer; null when the readable ones are used up.
const StoryConfig* CurrentChapter(const GameState& state, const GameConfigs& configs);

/// Whether a choice of `chapter` is open; the failure carries the short reason shown on its button.
Outcome ChoiceOpen(const GameState& state, const GameConfigs& configs, const StoryConfig& chapter, bool first);
/// Whether the current chapter can be answered so; the failure carries the toast.
Outcome CanChoose(const GameState& state, const GameConfigs& configs, bool first);
/// The battle that must be won for the choice, or null.
const EncounterConfig* ChoiceBattle(const GameConfigs& configs, const StoryConfig& chapter, bool first);

/// Answers the current chapter: pays its pack, sets its flag and records it in the history.
Outcome CompleteChoice(GameState& state, const GameConfigs& configs, bool first);
/// A win completes the choice; a loss leaves the chapter to be tried again, and fails with its toast.
Outcome SettleBattle(GameState& state, const GameConfigs& configs, bool first, const EncounterConfig& encounter,
                     bool win);

/// The chapter's body with its scene, and the lines that the player's fellows and past choices add.
std::string ExpandedNarrative(const GameState& state, const GameConfigs& configs, const StoryConfig& chapter);
/// What is at stake in the chapter.
std::string EventHint(const GameConfigs& configs, const StoryConfig& chapter);
/// The choice's text, naming the opponent when it leads to a battle.
std::string ChoiceLabel(const GameConfigs& configs, const StoryConfig& chapter, bool first);
/// The last two answers, ending in a line feed.
std::string RecentSummary(const GameState& state);
int HistoryPageCount(const GameState& state);
/// Five answers, newest first; page 0 holds the latest.
std::string HistoryPageText(const GameState& state, int page);

}  // namespace StoryService
