/*
 * Holds one week's guard challenge, together with the enemies frozen for it, as plain data.
 * Normalize restores the rules that link the members, while ClearChallengeProgress drops one
 * attempt and keeps the week. Both types hand their members to a caller's visitor through Fields,
 * so one list of names can serve reading and writing alike.
 */
#pragma once

#include <string>
#include <vector>

/// One enemy, frozen when a challenge starts.
struct WeeklyGuardEnemySnapshot {
    std::string id;
    std::string name;
    std::string kind;
    std::string role;
    std::string element;
    std::string artId;
    std::string daoSealType;
    std::string daoSealName;
    std::string daoSealSummary;
    int power = 0;
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int speed = 0;
    int daoSealRank = 0;
    bool isFellow = false;

    // The unconstrained self accepts a const or a mutable snapshot, so a visitor can read or fill
    // the members. The quoted names are what it receives as keys, so renaming one changes what a
    // keyed store would look up.
    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("name", self.name);
        field("kind", self.kind);
        field("role", self.role);
        field("element", self.element);
        field("artId", self.artId);
        field("daoSealType", self.daoSealType);
        field("daoSealName", self.daoSealName);
        field("daoSealSummary", self.daoSealSummary);
        field("power", self.power);
        field("hp", self.hp);
        field("attack", self.attack);
        field("defense", self.defense);
        field("speed", self.speed);
        field("daoSealRank", self.daoSealRank);
        field("isFellow", self.isFellow);
    }
};

/// One week's weekly guard.
struct WeeklyGuardRunState {
    std::string weekKey;    ///< The Monday of the week.
    int lockedDomain = -1;  ///< 0 to 11; -1 until a domain is locked.
    int currentStage = 1;   ///< Follows `highestStage`.
    int highestStage = 0;
    int highestScore = 0;
    int seed = 0;
    int challengeSerial = 0;
    bool active = false;
    // Normalize drops this flag and awaitingChoice when active is false.
    bool awaitingBattle = false;
    bool awaitingChoice = false;
    int choiceSerial = 0;  ///< Mixed into the build offers.
    // Stages 1 to 30, without repeats once normalized.
    std::vector<int> firstClearStages;
    // Normalize keeps only 3, 8, 14, 20 and 25 here, each once.
    std::vector<int> claimedChoiceStages;
    std::vector<std::string> builds;
    // Emptied by Normalize unless awaitingChoice is set.
    std::vector<std::string> offeredBuilds;
    std::vector<std::string> participants;
    std::vector<WeeklyGuardEnemySnapshot> enemySnapshot;

    // Caps highestStage, and currentStage with it.
    static constexpr int kStageCount = 30;

    /// Whether winning the stage earns a choice of builds.
    static bool IsChoiceStage(int stage);

    void Normalize();
    /// Goes back to stage 1. The week, its domain, its first clears and its builds stay.
    void ClearChallengeProgress();

    static void Fields(auto& self, auto& field) {
        field("weekKey", self.weekKey);
        field("lockedDomain", self.lockedDomain);
        field("currentStage", self.currentStage);
        field("highestStage", self.highestStage);
        field("highestScore", self.highestScore);
        field("seed", self.seed);
        field("challengeSerial", self.challengeSerial);
        field("active", self.active);
        field("awaitingBattle", self.awaitingBattle);
        field("awaitingChoice", self.awaitingChoice);
        field("choiceSerial", self.choiceSerial);
        field("firstClearStages", self.firstClearStages);
        field("claimedChoiceStages", self.claimedChoiceStages);
        field("builds", self.builds);
        field("offeredBuilds", self.offeredBuilds);
        field("participants", self.participants);
        // Passed as a whole list, so the visitor has to handle a vector of records that have
        // Fields of their own.
        field("enemySnapshot", self.enemySnapshot);
    }
};
