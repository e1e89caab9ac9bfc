/*
 * A listener sorts log messages by level into three lists; declared after them, it is built last
 * and destroyed first.
 */
#pragma once

#include <string>
#include <vector>

#include "base/log.h"

/// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    Subscription listening = Log::Listen([this](Log::Level level, std::string_view message) {
        (level == Log::Level::Info ? infos : level == Log::Level::Warning ? warnings : errors).emplace_back(message);
    });
};
