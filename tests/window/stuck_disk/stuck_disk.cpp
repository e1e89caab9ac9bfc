// Loaded into the game before the C library, for the tests of its real window: while the file that STUCK_DISK names
// exists, no write reaches the disk, as on a disk that has stopped answering, and a save waits there for ever. The
// first write held so makes STUCK_DISK.held, for a test to wait on.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern "C" int fsync(int descriptor) {
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    const char* stuck = std::getenv("STUCK_DISK");
    if (stuck && access(stuck, F_OK) == 0) {
        if (const int held = open((std::string(stuck) + ".held").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            held >= 0) {
            close(held);
        }
    }
    while (stuck && access(stuck, F_OK) == 0) usleep(10'000);
    return real(descriptor);
}
