#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

#include "base/host.h"
#include "base/lists.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "memory/failing_allocations.h"

namespace {

TEST(SoundShortage, MemoryThatRunsOutAsTheMixersThreadNotesAFailureLeavesTheSoundToBeReadWhenItNextPlays) {
    // However soon memory comes back, if at all before the mixer's thread is done with the failure, the failure is
    // noted or the sound is left unread, never kept as silence.
    std::vector<int64_t> refusalCounts{int64_t{1} << 60};
    for (int64_t refusals = 1; refusals <= 12; ++refusals) refusalCounts.push_back(refusals);
    for (const int64_t refusals : refusalCounts) {
        SCOPED_TRACE(refusals);
        std::optional<FailingAllocations> failing;
        std::atomic<int> reads = 0;
        Mixer mixer;
        mixer.Connect([&](const std::string& file) {
            if (reads++ > 0) return Pcm{kSoundRate, 1, {6553, 13107, 19660}};
            const FileError error(file + ": 同时打开的文件数已达系统上限", FileProblem::OpenFileLimit);
            failing.emplace(0, refusals);
            throw error;
        });
        mixer.DecodeInBackground();
        const Sound clip{"clip", "clip.ogg", {}};

        const VoiceId unheard = mixer.Play(clip, 1, 1, false);
        mixer.WaitForDecodes();
        failing.reset();
        std::vector<int16_t> stereo(6);
        mixer.Mix(stereo, kSoundRate);
        EXPECT_FALSE(mixer.Has(unheard)) << "the cue that could not be read is over, not heard late";
        // Past the longest wait, a failure that was noted is due to be read again.
        mixer.TellFailures(Backoff::kLast + 1);
        mixer.Play(clip, 1, 1, false);
        mixer.WaitForDecodes();
        EXPECT_EQ(reads, 2);
        mixer.Mix(stereo, kSoundRate);
        EXPECT_TRUE(AnyOf(stereo, [](int16_t sample) { return sample != 0; }));
    }
}

}  // namespace
