#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "base/outcome.h"
#include "drive/game_session.h"

/// Plays the game from commands, one a line; `Help` lists them.
///
///     Driver driver;
///     const Outcome played = driver.Run("enter \n tap 突破 \n see 突破成功");
///     EXPECT_TRUE(played) << played.message;
class Driver {
public:
    /// What commands print goes to standard output, unless another stream is given.
    explicit Driver(SessionOptions options = {});
    Driver(SessionOptions options, std::ostream& output);

    /// Stops at the first command that fails; the message then says which, and why.
    Outcome Run(std::string_view script);
    Outcome Run(std::istream& script);

    GameSession& Session() { return session; }

    static std::string Help();

private:
    void Execute(std::string_view line);

    GameSession session;
    std::ostream& out;
};
