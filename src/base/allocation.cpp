#include "base/allocation.h"

#include <malloc.h>

void KeepFreedMemoryForReuse() {
    // Blocks up to the largest that the C library takes from its heaps rather than mapping each, and heaps trimmed only
    // when far more lies free at their top than the game ever uses.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
}
