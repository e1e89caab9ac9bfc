#pragma once

class Mixer;

/// Plays a mixer on the default sound device for as long as it lives. Where there is none, the game is silent.
class SdlSpeaker {
public:
    explicit SdlSpeaker(Mixer& source);
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;
    ~SdlSpeaker();

private:
    Mixer& source;
    bool open = false;
};
