/*
 * Chains the live hosts, newest first, and builds copying and settings on a derived host's virtual
 * calls.
 */
#include "base/host.h"

#include <utility>

namespace {

Host* current = nullptr;

}  // namespace

Host::Host() : previous(std::exchange(current, this)) {}

Host::~Host() {
    // Hosts may go in any order, since the walk also unlinks one from mid-chain.
    Host** link = &current;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
}

Host& Host::Get() {
    if (!current) throw std::logic_error("no Host has been created");
    return *current;
}

void Host::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    if (!overwrite && FileExists(to)) throw FileError(to + ": 这里已有同名文件，不会覆盖它");
    WriteFile(to, ReadFile(from));
}

SettingsStore& Host::Settings() {
    // Made on first use, because DataFolder is still pure virtual while Host is constructed.
    if (!settings) settings.emplace(*this, DataFolder() + "/settings.json");
    return *settings;
}
