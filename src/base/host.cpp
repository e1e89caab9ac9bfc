#include "base/host.h"

#include <utility>

namespace {

Host* current = nullptr;

}  // namespace

Host::Host() : previous(std::exchange(current, this)) {}

Host::~Host() {
    Host** link = &current;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
}

Host& Host::Get() {
    if (!current) throw std::logic_error("no Host has been created");
    return *current;
}

void Host::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
    if (!overwrite && FileExists(to)) throw FileError(to + ": File exists");
    const std::string contents = ReadFile(from);
    try {
        WriteFile(to, contents);
    } catch (const FileError&) {
        // Half a copy would pass for a whole one by its name.
        try {
            DeleteFile(to);
        } catch (const FileError&) {
            // What cannot be removed stays, and the copy has failed either way.
        }
        throw;
    }
}

SettingsStore& Host::Settings() {
    if (!settings) settings.emplace(*this, DataFolder() + "/settings.json");
    return *settings;
}
