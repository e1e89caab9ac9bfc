#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

/// A test that plays the whole game. For tests of screens only.
class PlayedGame : public testing::Test {
protected:
    explicit PlayedGame(SessionOptions options = {}) : driver(std::move(options)) {}

    /// Runs commands of `drive`. One that fails ends the test.
    void Play(std::string_view script) {
        if (const Outcome played = driver.Run(script); !played) throw std::runtime_error(played.message);
    }

    TestHost& Machine() { return driver.Session().GetHost(); }

    template <class T>
    T& The() {
        return *driver.Session().GetScene().First<T>();
    }

    Driver driver;
};
