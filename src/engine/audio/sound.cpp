/*
 * Finds or creates sounds by name in two separate tables and hands out pointers into them.
 */
#include "engine/audio/sound.h"

#include <map>

#include "base/host.h"

namespace {

using SoundTable = std::map<std::string, Sound, std::less<>>;

// Map nodes stay put as others are added, which keeps those pointers valid.
SoundTable loaded;
SoundTable made;

}  // namespace

const Sound* LoadSound(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
    const std::string name(path);
    for (const char* extension : {".ogg", ".wav"}) {
        if (const auto file = Host::Get().ResourcePath(name + extension)) {
            return &loaded.try_emplace(name, Sound{name, *file}).first->second;
        }
    }
    // A miss is not remembered, so the next call looks for both files again.
    return nullptr;
}

const Sound* MakeSound(std::string_view name, std::vector<float> samples) {
    // For a name already in the table, the new samples are dropped.
    return &made.try_emplace(std::string(name), Sound{std::string(name), "", std::move(samples)}).first->second;
}
