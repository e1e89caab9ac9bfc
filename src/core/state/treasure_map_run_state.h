#pragma once

#include <string>
#include <vector>

/// The running treasure hunt. Every list holds one entry for each of the `size` x `size` cells.
struct TreasureMapRunState {
    bool active = false;
    bool completed = false;
    int rulesVersion = 0;  ///< A hunt of another version than kRulesVersion is discarded.
    int tier = 0;
    int size = 0;  ///< 5 to 7.
    int seed = 0;
    int sealsTotal = 0;
    int sealsSolved = 0;
    bool coreUnlocked = false;
    int stepsLeft = 0;
    bool arrayEyeUnlocked = false;
    int currentIndex = -1;  ///< The cell the player stands on; -1 for none.
    int keysFound = 0;
    int wardCharges = 0;
    int stepsTaken = 0;
    int pendingTrueYuanRefund = 0;  ///< Stamina owed if the beast battle is interrupted.
    int pendingBeastIndex = -1;     ///< The cell of the beast being fought; -1 for none.
    std::vector<int> cellType;
    std::vector<bool> revealed;
    std::vector<bool> scouted;
    std::vector<int> neighborDanger;
    std::vector<std::string> cellHint;
    std::vector<std::string> cellReward;
    std::vector<std::string> cellEncounter;
    std::vector<std::string> cellRelic;
    std::vector<int> cellTrap;
    std::vector<bool> sealSolved;
    int fragmentsThisRun = 0;

    static constexpr int kRulesVersion = 3;
    static constexpr int kBeastCell = 4;

    /// Repairs the lists of a sound hunt and discards one whose grid is damaged or outdated.
    void Normalize();
    void Clear();
    /// Cuts or pads every per-cell list to `cells` entries.
    void Resize(int cells);

    static void Fields(auto& self, auto& field) {
        field("active", self.active);
        field("completed", self.completed);
        field("rulesVersion", self.rulesVersion);
        field("tier", self.tier);
        field("size", self.size);
        field("seed", self.seed);
        field("sealsTotal", self.sealsTotal);
        field("sealsSolved", self.sealsSolved);
        field("coreUnlocked", self.coreUnlocked);
        field("stepsLeft", self.stepsLeft);
        field("arrayEyeUnlocked", self.arrayEyeUnlocked);
        field("currentIndex", self.currentIndex);
        field("keysFound", self.keysFound);
        field("wardCharges", self.wardCharges);
        field("stepsTaken", self.stepsTaken);
        field("pendingTrueYuanRefund", self.pendingTrueYuanRefund);
        field("pendingBeastIndex", self.pendingBeastIndex);
        field("cellType", self.cellType);
        field("revealed", self.revealed);
        field("scouted", self.scouted);
        field("neighborDanger", self.neighborDanger);
        field("cellHint", self.cellHint);
        field("cellReward", self.cellReward);
        field("cellEncounter", self.cellEncounter);
        field("cellRelic", self.cellRelic);
        field("cellTrap", self.cellTrap);
        field("sealSolved", self.sealSolved);
        field("fragmentsThisRun", self.fragmentsThisRun);
    }
};
