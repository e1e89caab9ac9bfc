#pragma once

#include <string>
#include <utility>

/// What a rule answers: whether it went through, and what to tell the player.
struct Outcome {
    bool ok = false;
    std::string message;

    explicit operator bool() const { return ok; }
};

inline Outcome Success(std::string message = {}) { return {true, std::move(message)}; }
inline Outcome Failure(std::string message = {}) { return {false, std::move(message)}; }
