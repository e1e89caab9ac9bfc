#include "base/allocation.h"

#include <malloc.h>

void KeepFreedMemoryForReuse() {
    // Blocks of up to 5 MB, more than twice the largest that a late save makes, are taken from the C library's heaps
    // rather than mapped each, and heaps are trimmed only when far more lies free at their top than the game ever uses.
    // A larger block, such as a full-size picture being decoded, is mapped of its own and given back as soon as it is
    // freed, so that the thread that decodes pictures does not keep the pages of the largest ones it ever decoded.
    mallopt(M_MMAP_THRESHOLD, 5 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
}
