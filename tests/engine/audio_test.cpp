/*
 * Drives the sound mixer through the test fixture's display and checks what is heard, sample by
 * sample. Sounds reach the mixer as samples held in memory, through a reader that gives a whole
 * file, or through an opener that gives a stream. Mixing moves the voices on, so the order of the
 * calls to Hear is part of each check. Tests with background reading hold the reader on a promise
 * or wait for its decodes, so that they do not hang on timing alone. The later tests make reading
 * fail and check what is logged, what stays silent and what is read again.
 */
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <new>
#include <thread>

#include "engine/scene_fixture.h"

namespace {

using testing::ElementsAre;

struct Audio : SceneFixture {
    Audio() {
        // The ramp is heard although this reader gives no samples, so its samples do not come from
        // here. Tests that read a file connect a reader of their own.
        display.mixer.Connect([](const std::string&) { return Pcm{}; });
    }

    /// The next samples of the left channel, in tenths of full scale.
    std::vector<int> Hear(int count) {
        std::vector<int16_t> stereo(2 * count);
        display.mixer.Mix(stereo, kSoundRate);
        std::vector<int> left;
        // Left and right alternate, so the left channel is at the even places. Rounding hides the
        // small loss of 16-bit samples: 6553 / 3276.7 is just under 2 and counts as 2.
        for (int i = 0; i < count; ++i) left.push_back(static_cast<int>(std::lround(stereo[2 * i] / 3276.7)));
        return left;
    }

    const Sound* ramp = MakeSound("ramp", {0.2f, 0.4f, 0.6f, 0.8f});
    AudioSource& source = root.AddChild("Source").Add<AudioSource>();
};

TEST_F(Audio, CuesOverlapAtTheirOwnPitchAndClip) {
    source.SetPitch(0.5f).PlayOnce(ramp);
    // At half pitch every other step falls midway between two samples: 0.2, 0.3, 0.4, 0.5.
    EXPECT_THAT(Hear(4), ElementsAre(2, 3, 4, 5));
    source.SetPitch(2).PlayOnce(ramp);
    // The first cue keeps its pitch of 0.5 and goes on with 6, 7, 8, 8, holding its last sample at
    // the end. The second, at pitch 2, adds 2 and 6. That makes 8, then 13 clipped to 10, then 8,
    // 8 and silence.
    EXPECT_THAT(Hear(5), ElementsAre(8, 10, 8, 8, 0));
}

TEST_F(Audio, ALoopResumesInPlaceAndEndsWithItsNode) {
    source.SetVolume(0.5f).SetClip(ramp, true).Play();
    EXPECT_THAT(Hear(5), ElementsAre(1, 2, 3, 4, 1));
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(Hear(1), ElementsAre(0));
    source.Play();
    // The loop had wrapped and given its first sample before the pause, so the second comes next:
    // 0.4 at half volume is 2.
    EXPECT_THAT(Hear(1), ElementsAre(2));
    source.SetMuted(true);
    // A muted loop still moves on: the third sample, which would be heard as 3, passes in silence
    // here.
    EXPECT_THAT(Hear(1), ElementsAre(0));
    source.SetMuted(false);
    scene.SetPaused(true);
    EXPECT_THAT(Hear(1), ElementsAre(0));
    scene.SetPaused(false);
    // The paused scene held the loop in place, unlike muting, so the fourth sample is next: 0.8 at
    // half volume is 4.
    EXPECT_THAT(Hear(1), ElementsAre(4));
    source.SetActive(false);
    EXPECT_THAT(Hear(1), ElementsAre(0));
}

TEST_F(Audio, ASoundDecodedInTheBackgroundIsSilentTillReadyThenHeardFromItsStart) {
    std::promise<void> decodable;
    const std::shared_future<void> released = decodable.get_future().share();
    int reads = 0;
    display.mixer.Connect([&reads, released](const std::string&) {
        ++reads;
        // Holds the read until the test lets it go, so the mix before that is sure to find the
        // sound unread.
        released.wait();
        return Pcm{kSoundRate, 1, {6553, 13107, 19660}};
    });
    display.mixer.DecodeInBackground();
    static const Sound clip{"clip", "clip.ogg", {}};
    const VoiceId first = display.mixer.Play(clip, 1, 1, false);
    const VoiceId second = display.mixer.Play(clip, 0.5f, 1, false);
    EXPECT_THAT(Hear(3), ElementsAre(0, 0, 0));
    EXPECT_TRUE(display.mixer.Has(first));
    decodable.set_value();

    std::vector<int> heard = Hear(3);
    // The read ends at an unknown moment after its release, so mix again until something is heard,
    // giving up after 5000 tries a millisecond or more apart.
    for (int waited = 0; heard == std::vector{0, 0, 0} && waited < 5000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        heard = Hear(3);
    }
    // Both voices start together once the sound is there, at volumes 1 and 0.5: 0.2 + 0.1 is 3,
    // 0.4 + 0.2 is 6 and 0.6 + 0.3 is 9. Had the silent mixes moved them on, the start would be
    // lost.
    EXPECT_THAT(heard, ElementsAre(3, 6, 9));
    EXPECT_FALSE(display.mixer.Has(first));
    EXPECT_FALSE(display.mixer.Has(second));
    // Two plays of one sound share a single read, even when the second comes before the first read
    // has ended.
    EXPECT_EQ(reads, 1);
}

TEST_F(Audio, ReadingInTheBackgroundStopsWhileASoundIsBeingRead) {
    std::promise<void> decodable;
    const std::shared_future<void> released = decodable.get_future().share();
    std::promise<void> reading;
    display.mixer.Connect([&reading, released](const std::string&) {
        // A promise can be set only once, so a second read would throw here.
        reading.set_value();
        released.wait();
        return Pcm{kSoundRate, 1, {6553, 13107, 19660}};
    });
    display.mixer.DecodeInBackground();
    static const Sound clip{"clip", "clip.ogg", {}};
    display.mixer.Play(clip, 1, 1, false);
    // Stopping must begin while the read is under way, not before it has started.
    reading.get_future().wait();
    std::thread stopping([this] { display.mixer.StopDecoding(); });
    // Nothing is left to be read once the stop is under way; the sound being read is then let go.
    display.mixer.WaitForDecodes();
    // The read has to be released before the join, or a stop that waits for it would never return.
    decodable.set_value();
    stopping.join();
    EXPECT_NE(Hear(3), std::vector<int>(3, 0)) << "the sound that was being read is heard";
}

TEST_F(Audio, ASoundThatCannotBeReadInTheBackgroundIsToldOnTheScenesThreadAndStaysSilent) {
    display.mixer.Connect([](const std::string& file) -> Pcm { throw std::runtime_error("unreadable " + file); });
    display.mixer.DecodeInBackground();
    static const Sound broken{"broken", "broken.ogg", {}};
    display.mixer.Play(broken, 1, 1, false);
    for (int waited = 0; log.errors.empty() && waited < 5000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Keeps calling the mixer on this thread, where the failure is to be logged. Volume 0
        // keeps the ramp out of the silence checked below.
        display.mixer.Play(*ramp, 0, 1, false);
    }
    EXPECT_THAT(log.errors, ElementsAre("unreadable broken.ogg"));
    EXPECT_THAT(Hear(2), ElementsAre(0, 0));
    log.errors.clear();
}

/// A sound handed out a few samples at a time, and from its start again at its end when it loops.
class ListStream final : public PcmStream {
public:
    // Keeps a reference to the samples, so they must outlive the stream. A looping list must not
    // be empty.
    ListStream(const std::vector<int16_t>& samples, bool loop)
        : PcmStream(kSoundRate, 1), samples(samples), loop(loop) {}

    size_t Read(std::span<int16_t> into) override {
        size_t written = 0;
        // Gives at most 333 samples a call, so the mixer must cope with short reads. With 1001
        // samples and room enough, the fourth read finds 2 left: a loop adds 331 from the start,
        // while a single play returns 2 and then 0.
        for (; written < std::min<size_t>(into.size(), 333) && (next < samples.size() || loop); ++written) {
            if (next == samples.size()) next = 0;
            into[written] = samples[next++];
        }
        return written;
    }

private:
    const std::vector<int16_t>& samples;
    const bool loop;
    size_t next = 0;
};

TEST(StreamedSound, SoundsAsItWouldReadWholeThroughItsLoopAndAtAnyPitch) {
    std::vector<int16_t> theme(1001);
    uint32_t noise = 1;
    // Unsigned arithmetic wraps, and the top 15 bits less 16384 lie from -16384 to 16383. Noise
    // that hardly repeats makes a sample skipped or read twice show up in the comparison.
    for (int16_t& sample : theme) sample = static_cast<int16_t>((noise = noise * 1664525 + 1013904223) >> 17) - 16384;
    static const Sound file{"theme", "theme.ogg", {}};
    for (const bool loop : {true, false}) {
        // Covers one sample per output frame, two frames per sample, and a step that is no simple
        // fraction.
        for (const auto& [pitch, rate] : {std::pair{1.f, kSoundRate}, {1.f, 2 * kSoundRate}, {1.37f, 44100}}) {
            Mixer whole;
            whole.Connect([&theme](const std::string&) { return Pcm{kSoundRate, 1, theme}; });
            Mixer streamed;
            int opened = 0;
            // Throws if the streamed sound is read whole after all, which would make both mixers
            // take the same path.
            streamed.Connect([](const std::string&) -> Pcm { throw std::logic_error("read whole"); },
                             [&](const std::string&, bool looping) {
                                 ++opened;
                                 return std::make_unique<ListStream>(theme, looping);
                             });
            const VoiceId wholeVoice = whole.Play(file, 0.8f, pitch, loop);
            const VoiceId streamedVoice = streamed.Play(file, 0.8f, pitch, loop);
            // Three times round, in stretches that end anywhere in the sound.
            for (int stretch = 0; stretch < 12; ++stretch) {
                // Twelve stretches are 8400 frames. At twice the sound's rate these use about 4200
                // samples, a little over four rounds of 1001.
                std::vector<int16_t> expected(2 * 700), heard(2 * 700);
                whole.Mix(expected, rate);
                streamed.Mix(heard, rate);
                ASSERT_EQ(heard, expected)
                    << "loop " << loop << ", pitch " << pitch << ", rate " << rate << ", stretch " << stretch;
                EXPECT_EQ(streamed.Has(streamedVoice), whole.Has(wholeVoice));
            }
            EXPECT_EQ(streamed.Has(streamedVoice), loop);
            // The stream itself goes back to its start, so a loop must not open the file again.
            EXPECT_EQ(opened, 1);
        }
    }
}

/// Gives `good` samples of silence, then fails as a file whose reading broke off.
class BrokenStream final : public PcmStream {
public:
    explicit BrokenStream(size_t good) : PcmStream(kSoundRate, 1), good(good) {}

    size_t Read(std::span<int16_t> into) override {
        if (good == 0) throw std::runtime_error("theme.ogg broke off");
        const size_t written = std::min(into.size(), good);
        // The value is a tenth of full scale, which Hear gives as 1, so the stretch before the
        // break can be told from the silence after it.
        std::fill_n(into.begin(), written, int16_t{3276});
        good -= written;
        return written;
    }

private:
    size_t good;
};

TEST_F(Audio, MusicThatBreaksOffIsToldOnceOnTheScenesThreadThoughNothingElsePlays) {
    static const Sound theme{"theme", "theme.ogg", {}};
    display.mixer.Connect([](const std::string&) { return Pcm{}; },
                          [](const std::string&, bool) { return std::make_unique<BrokenStream>(3000); });
    const VoiceId music = display.mixer.Play(theme, 1, 1, true);
    EXPECT_THAT(Hear(2), ElementsAre(1, 1));
    // Played on, past the break, on the device's thread; the scene runs its frames meanwhile.
    for (int stretch = 0; stretch < 4; ++stretch) {
        std::vector<int16_t> stereo(2 * 2000);
        std::thread device([&] { display.mixer.Mix(stereo, kSoundRate); });
        // Joined before the frames run, so the mix and the scene take turns and the buffer
        // outlives its use.
        device.join();
        Frames();
    }
    EXPECT_THAT(log.errors, ElementsAre("theme.ogg broke off"));
    EXPECT_THAT(Hear(2), ElementsAre(0, 0));
    // A looping voice outlives its broken stream and keeps its place in silence.
    EXPECT_TRUE(display.mixer.Has(music));
    log.errors.clear();
}

/// Why a sound cannot be read at first.
enum class Unheard { Damaged, Missing, OpenFileLimit, OutOfMemory };

struct Failing {
    Unheard cause;
    /// Music, opened to be read as it loops; otherwise a cue, read whole.
    bool music;
    bool inTheBackground;
};

/// A sound whose file cannot be read at first, for a cause that may pass or not, then can.
struct SoundsThatFail : Audio, testing::WithParamInterface<Failing> {
    SoundsThatFail() {
        // Run at the start of either kind of read, whole or streamed, so both fail alike and are
        // counted alike.
        const auto open = [this] {
            ++reads;
            if (lifted) return;
            switch (GetParam().cause) {
                case Unheard::Damaged: throw std::runtime_error("[引擎] 声音无法读取：clip.ogg");
                case Unheard::Missing: throw FileError("[引擎] 声音无法读取：clip.ogg: 没有这个文件或文件夹");
                case Unheard::OpenFileLimit:
                    throw FileError("[引擎] 声音无法读取：clip.ogg: " + std::string(kOpenFileLimit),
                                    FileProblem::OpenFileLimit, "clip.ogg");
                case Unheard::OutOfMemory: throw std::bad_alloc();
            }
        };
        if (GetParam().music) {
            display.mixer.Connect([](const std::string&) -> Pcm { throw std::logic_error("read whole"); },
                                  [this, open](const std::string&, bool loop) {
                                      open();
                                      return std::make_unique<ListStream>(samples, loop);
                                  });
        } else {
            display.mixer.Connect([this, open](const std::string&) {
                open();
                return Pcm{kSoundRate, 1, samples};
            });
        }
        if (GetParam().inTheBackground) display.mixer.DecodeInBackground();
    }

    // Tells the causes that may go away by themselves from those that lie with the file.
    static bool Passes() {
        return GetParam().cause == Unheard::OpenFileLimit || GetParam().cause == Unheard::OutOfMemory;
    }

    /// Plays that many seconds, starting a cue every frame or the music once, and gives whether anything was heard.
    bool Play(double seconds) {
        bool heard = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames();
            // A cue starts on each frame. Music starts again only if the mixer has dropped its
            // voice, so its id shows whether it was kept.
            if (!GetParam().music || !display.mixer.Has(music)) {
                const VoiceId voice = display.mixer.Play(clip, 1, 1, GetParam().music);
                if (GetParam().music) music = voice;
            }
            // Lets a background read end before listening, so both ways of reading give the same
            // result in the same frame.
            display.mixer.WaitForDecodes();
            for (const int sample : Hear(3)) heard |= sample != 0;
        }
        return heard;
    }

    const std::vector<int16_t> samples{6553, 13107, 19660};
    const Sound clip{"clip", "clip.ogg", {}};
    VoiceId music{};
    // Atomic because a background read uses both of these on another thread than the test's.
    std::atomic<int> reads = 0;
    std::atomic<bool> lifted = false;
};

TEST_P(SoundsThatFail, AreToldOnceWithWhyAndReadAgainOnlyWhereThatPasses) {
    const std::map<Unheard, std::string> kWhy{
        {Unheard::Damaged, "[引擎] 声音无法读取：clip.ogg"},
        {Unheard::Missing, "[引擎] 声音无法读取：clip.ogg: 没有这个文件或文件夹"},
        {Unheard::OpenFileLimit, "[引擎] 声音无法读取：clip.ogg: " + std::string(kOpenFileLimit)},
        {Unheard::OutOfMemory, "[引擎] 声音无法读取：clip.ogg: 内存不足"},
    };
    EXPECT_FALSE(Play(10));
    EXPECT_THAT(log.errors, ElementsAre(kWhy.at(GetParam().cause)));
    if (Passes()) {
        EXPECT_GT(reads, 1) << "read again";
        EXPECT_LE(reads, 10) << "at most once a second";
    } else {
        EXPECT_EQ(reads, 1) << "never read again";
    }
    EXPECT_TRUE(!GetParam().music || display.mixer.Has(music)) << "the music plays on in silence";
    lifted = true;
    // Runs a second beyond Backoff::kLast, so that a try put off that long still falls within it.
    // A damaged or missing file stays silent although it could now be read.
    EXPECT_EQ(Play(Backoff::kLast + 1), Passes());
    EXPECT_EQ(log.errors.size(), 1u) << "told once";
    if (GetParam().music) {
        EXPECT_EQ(music, VoiceId{1}) << "the music that was to play starts, not another";
    }
    log.errors.clear();
}

// Four causes, cue or music, and reading at once or in the background make 16 cases.
std::vector<Failing> EveryFailing() {
    std::vector<Failing> failings;
    for (const auto cause : {Unheard::Damaged, Unheard::Missing, Unheard::OpenFileLimit, Unheard::OutOfMemory}) {
        for (const bool music : {false, true}) {
            for (const bool inTheBackground : {false, true}) failings.push_back({cause, music, inTheBackground});
        }
    }
    return failings;
}

std::string NameOf(const testing::TestParamInfo<Failing>& info) {
    // Indexed by the cause's value, so the names must stay in the order of Unheard. Missing music
    // read in the background becomes "MissingMusicInTheBackground".
    constexpr std::array kNames{"Damaged", "Missing", "OpenFileLimit", "OutOfMemory"};
    return std::string(kNames[static_cast<size_t>(info.param.cause)]) + (info.param.music ? "Music" : "Cue") +
           (info.param.inTheBackground ? "InTheBackground" : "");
}

INSTANTIATE_TEST_SUITE_P(Causes, SoundsThatFail, testing::ValuesIn(EveryFailing()), NameOf);

}  // namespace
