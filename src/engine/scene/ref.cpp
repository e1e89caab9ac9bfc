#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace {

/// A cell holds the serial of the object that has it now, or 0. Cells are reused, serials never.
struct CellTable {
    std::deque<uint64_t> cells;
    std::vector<uint64_t*> vacant;
    uint64_t lastSerial = 0;
};

CellTable& Table() {
    // Never freed: a static `Ref` may be read while the process exits.
    static auto* table = new CellTable;
    return *table;
}

}  // namespace

Tracked::Tracked() {
    CellTable& table = Table();
    if (table.vacant.empty()) table.vacant.push_back(&table.cells.emplace_back());
    lifeline.cell = table.vacant.back();
    table.vacant.pop_back();
    *lifeline.cell = lifeline.serial = ++table.lastSerial;
}

Tracked::~Tracked() {
    *lifeline.cell = 0;
    Table().vacant.push_back(lifeline.cell);
}

void ThrowEmptyRef() { throw std::logic_error("the object was destroyed, or never assigned"); }
