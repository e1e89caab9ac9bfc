#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The sample rate of sounds made at run time.
inline constexpr int kSoundRate = 22050;

/// A clip. Sounds last as long as the process, so a pointer to one never dangles.
struct Sound {
    /// The resource path, or the name it was made under.
    std::string name;
    /// Empty for a sound that was made.
    std::string file;
    /// Of a sound that was made: one channel at `kSoundRate`, from -1 to 1.
    std::vector<float> samples;
};

/// The sound resource at `path` (no extension), or null. Cheap: the file is read when it is first played.
const Sound* LoadSound(std::string_view path);

/// The sound of that name, made from `samples` on the first call.
const Sound* MakeSound(std::string_view name, std::vector<float> samples);
