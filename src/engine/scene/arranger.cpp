/*
 * Passes layout changes on to the node and flags it as arranged; `|=` keeps an earlier arranger's
 * claim on its children.
 */
#include "engine/scene/arranger.h"

#include "engine/scene/node.h"

void Arranger::Invalidate() { GetNode().InvalidateLayout(); }

void Arranger::Attached() {
    GetNode().hasArranger = true;
    GetNode().arrangesChildren |= scope == Scope::Children;
}
