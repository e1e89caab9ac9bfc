/*
 * Runs a breadth-first search in which `steps` is both the queue and the result. The constructor
 * appends each node it may enter with the index of the step it came from, and `PathTo` follows
 * those indexes back to the start.
 */
#include "sect/world/sect_map_walk.h"

#include "base/lists.h"
#include "sect/world/sect_realm_gate_service.h"

SectMapWalk::SectMapWalk(const SectState& sect, const SectConfigs& configs, std::string_view startId,
                         const std::function<bool(std::string_view nodeId)>& canEnter)
    : steps{{startId}} {
    // The count is read again each round, since the body lengthens the list it walks.
    for (int current = 0; current < Count(steps); ++current) {
        auto neighbours = SectRealmGateService::AdjacentIds(sect, configs, steps[current].nodeId);
        std::ranges::sort(neighbours);
        for (const auto id : neighbours) {
            if (!Reached(id) && canEnter(id)) steps.push_back({id, current});
        }
    }
}

bool SectMapWalk::Reached(std::string_view nodeId) const { return FindBy(steps, &Step::nodeId, nodeId); }

std::vector<std::string> SectMapWalk::PathTo(std::string_view nodeId) const {
    const Step* last = FindBy(steps, &Step::nodeId, nodeId);
    int length = 0;
    for (const Step* step = last; step; step = At(steps, step->previous)) ++length;
    std::vector<std::string> path(length);
    // Filled from the back, so the start lands at index 0.
    for (const Step* step = last; step; step = At(steps, step->previous)) path[--length] = step->nodeId;
    return path;
}
