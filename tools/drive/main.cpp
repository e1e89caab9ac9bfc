/*
 * Collects the command line into a SessionOptions and has a Driver run the commands of a script
 * file or of standard input. The exit code is 0 when the Outcome is good and 1 when it is not or
 * an exception reaches the handler of `main`; either way the message goes to standard error after
 * "drive: ".
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "base/allocation.h"
#include "base/desktop_host.h"
#include "base/text.h"
#include "drive/driver.h"

int main(int argc, char** argv) try {
    KeepFreedMemoryForReuse();
    DesktopHost::FailWritesPastTheSizeLimit();
    SessionOptions session;
    std::string utc, scriptFile;
    // Starts from the session's own width and height, so that without `--size` the same two
    // numbers are written back below.
    std::vector<int> size{session.width, session.height};

    CLI::App options("Plays Ambrevast from a script, with no display and on a clock of its own.");
    options.footer(Driver::Help());
    options.add_option("--data", session.dataFolder, "The folder of the save; without it, a temporary one");
    options.add_option("--utc", utc, "When to start, as 2026-01-05T04:00:00Z; without it, at the time of the save");
    options.add_option("--size", size, "The screen in pixels, as 540x960")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(90, 8192));
    bool readOnly = false;
    options.add_flag("--read-only", readOnly,
                     "Starts with the data folder read-only, as a file system mounted so; `readonly off` ends that");
    options.add_option("script", scriptFile, "The commands; without it, standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(options, argc, argv);

    session.width = size[0];
    session.height = size[1];
    session.utc = ParseUtc(utc);
    // An empty text is let through, since it leaves `session.utc` unset; any other text that
    // cannot be parsed ends the run before a session starts.
    if (!utc.empty() && !session.utc) throw std::invalid_argument("--utc must look like 2026-01-05T04:00:00Z");

    if (readOnly) session.arrange = [](TestHost& host) { SetDataFolderReadOnly(host, true); };

    // Without a script the name is empty and this stream is never read, as `std::cin` is chosen
    // instead.
    std::ifstream file(scriptFile);
    const Outcome played = Driver(session).Run(scriptFile.empty() ? std::cin : file);
    if (!played) fmt::print(stderr, "drive: {}\n", played.message);
    return played ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "drive: {}\n", error.what());
    return 1;
}
