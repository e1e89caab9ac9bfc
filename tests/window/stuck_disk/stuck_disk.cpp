// Loaded into the game before the C library, for the tests of its real window: while the file that STUCK_DISK names
// exists, no write reaches the disk, as on a disk that has stopped answering, and a save waits there for ever.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int descriptor) {
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    const char* stuck = std::getenv("STUCK_DISK");
    while (stuck && access(stuck, F_OK) == 0) usleep(10'000);
    return real(descriptor);
}
