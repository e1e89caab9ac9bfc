/*
 * Runs a playthrough from the command line. The options fill PlayerOptions, the Player starts the
 * game from them, and each day is a fixed number of calls to Visit followed by one printed line.
 * The accounts gathered over all visits are printed at the end. Exceptions, such as a data folder
 * already in use, end in the handler around main with exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/allocation.h"
#include "base/desktop_host.h"
#include "playthrough/player.h"
#include "playthrough/report.h"

int main(int argc, char** argv) try {
    KeepFreedMemoryForReuse();
    DesktopHost::FailWritesPastTheSizeLimit();
    PlayerOptions playing;
    int days = 0;
    bool odds = false;
    std::string utc;

    CLI::App options("Plays Ambrevast as a sensible player would, four visits a day, and prints a line a day.");
    options.add_option("--days", days, "How many days to play")->required()->check(CLI::PositiveNumber);
    options.add_option("--seed", playing.seed, "The luck of the battles");
    options.add_option("--data", playing.dataFolder, "The folder of the save; without it, a temporary one");
    options.add_option("--utc", utc, "When to start, as 2026-01-05T00:00:00Z; without it, the morning after the save");
    options.add_flag("--videos", playing.videos, "Watch the video that doubles the time away");
    options.add_flag("--odds", odds, "Add the win rates at the recommended power and at half of it, and in the tower");
    CLI11_PARSE(options, argc, argv);

    playing.utc = ParseUtc(utc);
    // Tells an option that was left out from one that cannot be read; only the second is an error.
    if (!utc.empty() && !playing.utc) throw std::invalid_argument("--utc must look like 2026-01-05T00:00:00Z");

    Player player(playing);
    fmt::print("{}{}\n", DayHeading(), odds ? "  full  half tower" : "");
    for (int day = 1; day <= days; ++day) {
        for (int visit = 0; visit < Player::kVisitsPerDay; ++visit) player.Visit();
        fmt::print("{}", DayLine(day, player));
        if (odds) {
            // Each value takes a space and five columns, which lines the three up with the 18
            // characters added to the heading.
            fmt::print(" {:5} {:5} {:5}", MainlineWinRate(player.state, player.configs, 1),
                       MainlineWinRate(player.state, player.configs, 2), TowerWinRate(player.state, player.configs, 1));
        }
        fmt::print("\n");
    }
    fmt::print("\n{}", AccountLines(player));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "playthrough: {}\n", error.what());
    return 1;
}
