#include "base/allocation.h"

#include <malloc.h>

void KeepFreedMemoryForReuse() {
    // Blocks of up to 5 MB, more than twice the largest that a late save makes, are taken from the C library's heaps
    // rather than mapped each, and heaps are trimmed only when far more lies free at their top than the game ever uses.
    // A larger block, such as a full-size picture being decoded, is mapped of its own and given back as soon as it is
    // freed, so that the thread that decodes pictures does not keep the pages of the largest ones it ever decoded.
    mallopt(M_MMAP_THRESHOLD, 5 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
    // All threads share one heap. What one thread frees, a picture decoded on the picture store's, a save's text on the
    // save's lanes, a texture on the frame's, is then there for any other to take: the memory kept is at most what the
    // game's threads held at once, rather than the most that each of them ever held, added up.
    mallopt(M_ARENA_MAX, 1);
}
