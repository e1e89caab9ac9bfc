#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "base/test_host.h"
#include "core/root/game_bootstrap.h"

/// Saves on their own thread, as in the window, whose writes are held back for a few seconds while this lives, so
/// that only a save written on the test's own thread is on disk meanwhile. The held writes go on when it ends or is
/// released.
class HeldSaveThread {
public:
    explicit HeldSaveThread(TestHost& host) : host(host) {
        host.backgroundSaves = true;
        host.fileFault = [this, caller = std::this_thread::get_id()](FileOperation, const std::string&) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::this_thread::get_id() != caller && !released && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return FileFault::None;
        };
    }
    ~HeldSaveThread() {
        Release();
        if (GameBootstrap* root = GameBootstrap::Instance()) root->Saves().Flush();
        host.fileFault = nullptr;
    }
    /// Lets the held writes go on; from any thread.
    void Release() { released = true; }
    HeldSaveThread(const HeldSaveThread&) = delete;
    HeldSaveThread& operator=(const HeldSaveThread&) = delete;

private:
    TestHost& host;
    std::atomic<bool> released = false;
};
