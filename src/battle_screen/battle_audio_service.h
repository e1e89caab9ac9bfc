#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

class AudioSource;
struct Sound;

/// The battle's short sounds. Add it to a screen's node: `node.Add<BattleAudioService>()`.
class BattleAudioService final : public Component {
public:
    enum class Cue { Attack, Spell, Critical, Dodge, Defeat, Ultimate, Victory, Failure };

    /// Over whatever is still sounding; nothing while the player has sound switched off.
    void Play(Cue cue);

private:
    /// Loads the clips, the first time.
    void Initialize();
    void OnCreate() override { Initialize(); }

    Ref<AudioSource> source;
    std::array<const Sound*, 8> clips{};
};
