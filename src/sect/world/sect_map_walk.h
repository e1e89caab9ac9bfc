#pragma once

#include <functional>

#include "sect/rules/sect_common.h"

/// A breadth-first walk of the world map. Neighbours are tried in the order of their ids, so equally short routes
/// always come out the same. It refers to the tables and to `startId`, which must outlive it.
class SectMapWalk {
public:
    struct Step {
        std::string_view nodeId;
        int previous = -1;  ///< The step that led here.
    };

    /// The start is entered without asking `canEnter`.
    SectMapWalk(const SectState& sect, const SectConfigs& configs, std::string_view startId,
                const std::function<bool(std::string_view nodeId)>& canEnter);

    /// The nodes reached, nearest first.
    const std::vector<Step>& Steps() const { return steps; }
    bool Reached(std::string_view nodeId) const;
    /// From the start to the node, both included; empty when it was not reached.
    std::vector<std::string> PathTo(std::string_view nodeId) const;

private:
    std::vector<Step> steps;
};
