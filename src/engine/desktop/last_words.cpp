#include "engine/desktop/last_words.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "base/log.h"
#include "base/process_wide.h"

namespace {

ProcessWide<std::function<void()>> words;
/// The thread that may say them, or none. The end of the process may come on any thread, and asks first.
std::atomic<std::thread::id> speaker;
/// How many `LastWords::NotNow` this thread is inside.
thread_local int changing = 0;
/// What the C++ library did at std::terminate before the game asked it to say its words first: write the exception's
/// reason and abort.
std::terminate_handler terminateAsBefore = nullptr;

void Say() {
    if (speaker.load() != std::this_thread::get_id() || changing > 0 || !*words) return;
    const std::function<void()> say = std::exchange(*words, nullptr);
    Log::Warning("[引擎] 进程被意外结束，结束前再保存一次");
    try {
        say();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[引擎] 结束前的保存失败：{}", error.what()));
    } catch (...) {
        Log::Error("[引擎] 结束前的保存失败");
    }
}

extern "C" void SayAtExit() { Say(); }

[[noreturn]] void SayAndTerminate() {
    Say();
    if (terminateAsBefore) terminateAsBefore();
    std::abort();
}

/// The C library keeps what it is handed for the rest of the process.
void Listen() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit(SayAtExit);
        std::at_quick_exit(SayAtExit);
        terminateAsBefore = std::set_terminate(SayAndTerminate);
    });
}

}  // namespace

LastWords::LastWords(std::function<void()> say) {
    Listen();
    *words = std::move(say);
    speaker.store(std::this_thread::get_id());
}

LastWords::~LastWords() {
    speaker.store({});
    *words = nullptr;
}

LastWords::NotNow::NotNow() { ++changing; }

LastWords::NotNow::~NotNow() { --changing; }
