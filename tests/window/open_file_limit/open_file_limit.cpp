// Loaded into the game before the C library, for the tests of its real window: every file whose path holds one of the
// texts that OPEN_FILE_LIMIT lists, separated by ':', fails to open as it would once the process has as many files
// open as it may; while the file that OPEN_FILE_LIMIT_WHILE names is there, if it names one.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool Limited(const char* path) {
    const char* listed = std::getenv("OPEN_FILE_LIMIT");
    if (!listed || !path) return false;
    if (const char* lasting = std::getenv("OPEN_FILE_LIMIT_WHILE"); lasting && access(lasting, F_OK) != 0) return false;
    const std::string_view name(path);
    for (std::string_view rest(listed); !rest.empty();) {
        const size_t end = rest.find(':');
        const std::string_view text = rest.substr(0, end);
        if (!text.empty() && name.find(text) != name.npos) return true;
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// The mode that a call which makes its file passes.
mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

/// What a call that opens `path` returns: the limit's failure, or what the real call gives.
template <class Result>
Result Opened(const char* path, Result failed, auto call) {
    if (!Limited(path)) return call();
    errno = EMFILE;
    return failed;
}

}  // namespace

// open and its kin take a mode only when they make the file.
#define OPENS(name, ...)                                   \
    static const auto real = Real<decltype(&name)>(#name); \
    va_list arguments;                                     \
    va_start(arguments, flags);                            \
    const mode_t mode = ModeOf(flags, arguments);          \
    va_end(arguments);                                     \
    return Opened(path, -1, [&] { return real(__VA_ARGS__, mode); });

extern "C" {

int open(const char* path, int flags, ...) { OPENS(open, path, flags) }
int open64(const char* path, int flags, ...) { OPENS(open64, path, flags) }
int openat(int folder, const char* path, int flags, ...){OPENS(openat, folder, path, flags)}

FILE* fopen(const char* path, const char* mode) {
    static const auto real = Real<decltype(&fopen)>("fopen");
    return Opened<FILE*>(path, nullptr, [&] { return real(path, mode); });
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = Real<decltype(&fopen64)>("fopen64");
    return Opened<FILE*>(path, nullptr, [&] { return real(path, mode); });
}

}  // extern "C"
