#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "base/test_host.h"
#include "core/root/game_bootstrap.h"

/// Saves on their own thread, as in the window, whose writes are held back for a few seconds while this lives, so
/// that only a save made at once is on disk meanwhile. The held writes go on when it ends.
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
        released = true;
        if (GameBootstrap* root = GameBootstrap::Instance()) root->Saves().Flush();
        host.fileFault = nullptr;
    }
    HeldSaveThread(const HeldSaveThread&) = delete;
    HeldSaveThread& operator=(const HeldSaveThread&) = delete;

private:
    TestHost& host;
    std::atomic<bool> released = false;
};
