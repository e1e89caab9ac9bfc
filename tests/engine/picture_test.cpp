/*
 * Checks how a picture gets from its file to the screen: its size from the header, its pixels
 * through PictureStore, and its drawing in a scene. With a background decoder, TryTake asks for a
 * picture and gives nothing until a decode has ended and a later Collect has brought it in.
 * Without one, TryTake decodes on the caller's thread. The time passed to Collect is the clock for
 * fades, drops and retries, so most tests need no real waiting; WaitForDecodes lets them catch up
 * with the store's thread. Decoders may run on that thread, so what they count is atomic or under
 * a lock.
 */
#include <array>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <random>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "engine/render/picture_header.h"
#include "engine/scene_fixture.h"
#include "support/open_file_limit.h"

namespace {

constexpr Color kRed{1, 0, 0};

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before anything reads it.
void WriteBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

/// The opening of a JPEG file: its start, `segments`, then a frame header of that marker and size.
std::string JpegStart(const std::string& segments, char frame, int width, int height) {
    // High byte first, as JPEG stores its numbers: 1080 becomes 04 38.
    const auto pair = [](int value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
    // Height comes before width. The length of 17 counts nine bytes for three components that are
    // not written, as the size stands before them.
    return "\xff\xd8" + segments + "\xff" + frame + pair(17) + "\x08" + pair(height) + pair(width) + "\x03";
}

TEST(PictureHeader, GivesTheSizeOfPngsAndJpegsAndNothingOfOtherFiles) {
    const std::string folder = std::filesystem::temp_directory_path() / "ambrevast_picture_header";
    std::filesystem::create_directories(folder);
    SavePng(Bitmap(37, 5), folder + "/wide.png");
    // The explicit length of 4 keeps the zero byte, at which a plain literal would end. A
    // segment's length counts its own two bytes: 2 + 4 for "JFIF" is 6.
    const std::string app = std::string("\xff\xe0\x00\x06", 4) + "JFIF";
    const std::string comment = std::string("\xff\xfe\x00\x05", 4) + "\xff\xc0\x01";
    // In tables_only.jpg the marker is from the same range as the frame markers but opens a table,
    // so what follows it is no size. In cut_short.jpg 16 bytes are 2 of start, 8 of segment and 6
    // of frame header, which ends after the first byte of the height.
    const struct {
        const char* name;
        std::string bytes;
        std::optional<PictureSize> size;
    } kFiles[] = {
        {"baseline.jpg", JpegStart(app, '\xc0', 1080, 1920), PictureSize{1080, 1920}},
        // A marker inside a segment is skipped with it; fill bytes may come before the next.
        {"progressive.jpg", JpegStart(comment + "\xff\xff", '\xc2', 64, 48), PictureSize{64, 48}},
        {"tables_only.jpg", JpegStart(app, '\xc4', 64, 48), std::nullopt},
        {"cut_short.jpg", JpegStart(app, '\xc0', 64, 48).substr(0, 16), std::nullopt},
        {"no_height.jpg", JpegStart(app, '\xc0', 64, 0), std::nullopt},
        {"cut_short.png", "\x89PNG\r\n\x1a\n", std::nullopt},
        {"text.png", "not a picture", std::nullopt},
        {"empty.png", "", std::nullopt},
    };
    for (const auto& file : kFiles) {
        WriteBytes(folder + "/" + file.name, file.bytes);
        EXPECT_EQ(ReadPictureSize(folder + "/" + file.name), file.size) << file.name;
    }
    EXPECT_EQ(ReadPictureSize(folder + "/wide.png"), (PictureSize{37, 5}));
    // A missing file throws, unlike an unreadable one, which gives no size. The message is the
    // path and then the reason.
    try {
        ReadPictureSize(folder + "/missing.png");
        ADD_FAILURE() << "a missing file is read";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), (folder + "/missing.png: 没有这个文件或文件夹").c_str());
    }
    std::filesystem::remove_all(folder);
}

TEST(PictureHeaderDeathTest, OneReadPastTheLimitOnOpenFilesIsReadAgainOnceTheLimitLifts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers open files of their own as they check, and find none to open at the limit";
#endif
    // The limit is the real one, lowered in a process of its own so that no other file can be opened there.
    const TestHost host;
    const std::string file = host.DataFolder() + "/wide.png";
    // Written before the limit is lowered, since afterwards no file could be opened for it.
    SavePng(Bitmap(37, 5), file);
    // The block runs in a child process, whose failed expectations would not reach this one, so
    // each step becomes a bool and all go into the exit code. The first try must give no size
    // without calling the file unreadable for good. Half of kFirstRetry is too early to read
    // again; at kFirstRetry the read is due and succeeds.
    EXPECT_EXIT(
        {
            const LogCapture log;
            PictureStore store;
            const rlimit before = LimitOpenFilesToThoseOpen();
            const bool refused = !store.Size(file) && !store.Unreadable(file);
            setrlimit(RLIMIT_NOFILE, &before);
            const bool waited = !store.Size(file) && !store.Collect(PictureStore::kFirstRetry / 2);
            const bool due = store.Collect(PictureStore::kFirstRetry);
            const bool read = store.Size(file) == (PictureSize{37, 5});
            const std::string why = "[引擎] 图片无法读取：" + file + ": " + std::string(kOpenFileLimit);
            const bool told = log.errors.size() == 1 && log.errors[0] == why;
            std::_Exit(refused && waited && due && read && told ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

/// A store that decodes in the background with a decoder that can be held back.
struct Store : testing::Test {
    Store() {
        // The width is the length of the file's name, so a test can tell by it which picture it
        // got; "broken" gives an empty one.
        store.Connect([this](const std::string& file) {
            std::unique_lock lock(gate);
            opened.wait(lock, [this] { return open; });
            decodedOn.push_back(std::this_thread::get_id());
            return file == "broken" ? Bitmap{} : Bitmap(static_cast<int>(file.size()), 1);
        });
        store.DecodeInBackground();
    }
    // A decoder still held back would keep the store's thread waiting inside it while the store is
    // destroyed, so the gate is opened first.
    ~Store() override { Open(); }

    void Open() {
        {
            const std::lock_guard lock(gate);
            // Set under the lock, so that a decoder between its check and its sleep cannot miss
            // the notification. The gate is not shut again, so later decodes pass straight
            // through.
            open = true;
        }
        opened.notify_all();
    }
    size_t Decodes() {
        const std::lock_guard lock(gate);
        return decodedOn.size();
    }

    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::vector<std::thread::id> decodedOn;
    // Declared last, so destroyed first: its thread uses the lock, the condition and the list
    // above, which must still exist then.
    PictureStore store;
};

TEST_F(Store, APictureArrivesAtAFrameAndFadesIn) {
    EXPECT_FALSE(store.TryTake("ab"));
    EXPECT_FALSE(store.TryTake("ab"));
    EXPECT_FALSE(store.Collect(1)) << "nothing is decoded yet";
    Open();
    store.WaitForDecodes();
    EXPECT_FALSE(store.TryTake("ab")) << "it arrives with the next frame";
    // True means that a frame is to be drawn. The arrival counts as one, though the picture's
    // appearance still begins at 0.
    EXPECT_TRUE(store.Collect(2));
    EXPECT_EQ(store.Appearance("ab"), 0);
    EXPECT_EQ(store.TryTake("ab")->bitmap.width, 2);
    EXPECT_TRUE(store.Collect(2 + PictureStore::kFadeIn / 2));
    EXPECT_FLOAT_EQ(store.Appearance("ab"), 0.5f);
    EXPECT_TRUE(store.Collect(3)) << "the last step of the fade is drawn";
    EXPECT_EQ(store.Appearance("ab"), 1);
    EXPECT_FALSE(store.Collect(3.1));
    EXPECT_EQ(Decodes(), 1u) << "asked for twice, decoded once";
    ASSERT_EQ(decodedOn.size(), 1u);
    EXPECT_NE(decodedOn[0], std::this_thread::get_id());
}

TEST_F(Store, TakingWaitsForTheStoresThreadAheadOfTheQueue) {
    for (const char* file : {"a", "bb", "ccc"}) EXPECT_FALSE(store.TryTake(file));
    // Take blocks this thread, which could then not open the gate itself. The pause makes it
    // likely that Take is already waiting when the gate opens.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Open();
    });
    EXPECT_EQ(store.Take("ccc").width, 3);
    // Never asked for before, it is still decoded on the store's thread and not on this one.
    EXPECT_EQ(store.Take("dddd").width, 4);
    opener.join();
    store.WaitForDecodes();
    store.Collect(1);
    EXPECT_EQ(store.TryTake("a")->bitmap.width, 1);
    EXPECT_EQ(store.TryTake("bb")->bitmap.width, 2);
    EXPECT_FALSE(store.TryTake("ccc")) << "taken already, so asked for again";
    for (const std::thread::id thread : decodedOn) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(Store, APictureNobodyTakesIsDroppedAndAnUnreadableOneArrivesEmpty) {
    Open();
    store.TryTake("ab");
    store.TryTake("broken");
    store.WaitForDecodes();
    store.Collect(1);
    // An unreadable picture does arrive, as an empty bitmap, so it can be told from one that is
    // still to come.
    EXPECT_TRUE(store.TryTake("broken")->bitmap.Empty());
    // "ab" arrived at 1 and was not taken, so by 3 it is dropped and the next TryTake asks anew.
    // That makes three decodes: "ab" twice and "broken" once.
    store.Collect(3);
    EXPECT_FALSE(store.TryTake("ab"));
    store.WaitForDecodes();
    store.Collect(3.1);
    EXPECT_EQ(store.TryTake("ab")->bitmap.width, 2);
    EXPECT_EQ(Decodes(), 3u);
}

TEST_F(Store, EachSizeOfAPictureIsAskedForAndReadiedOnItsOwn) {
    Open();
    EXPECT_FALSE(store.TryTake("abcd"));
    EXPECT_FALSE(store.TryTake("abcd", 1));
    EXPECT_FALSE(store.TryTake("abcd", 1));
    store.WaitForDecodes();
    store.Collect(1);
    EXPECT_EQ(store.TryTake("abcd", 1)->bitmap.width, 2);
    EXPECT_EQ(store.TryTake("abcd")->bitmap.width, 4);
    EXPECT_EQ(Decodes(), 2u) << "once for each size";
}

TEST(ReadyToDraw, HalvesBleedsIntoTransparentNeighboursAndTellsWhetherAllIsOpaque) {
    Bitmap ink(4, 2);
    ink.At(0, 0) = {200, 0, 0, 255};
    const DrawnPixels full = ReadyToDraw(ink, 0);
    EXPECT_FALSE(full.opaque);
    // The neighbours take the colour but stay fully transparent, so that smoothing between pixels
    // does not mix black into the edge.
    EXPECT_EQ(full.bitmap.At(1, 0), (Rgba{200, 0, 0, 0}));
    EXPECT_EQ(full.bitmap.At(0, 1), (Rgba{200, 0, 0, 0}));
    EXPECT_EQ(full.bitmap.At(3, 1), Rgba{}) << "only an inked pixel's neighbours take its colour";
    const DrawnPixels half = ReadyToDraw(ink, 1);
    ASSERT_EQ(half.bitmap.width, 2);
    ASSERT_EQ(half.bitmap.height, 1);
    // One opaque pixel of four gives an alpha of 255 / 4, rounded to 64. The colour stays 200 and
    // is not thinned to 50 by the transparent three.
    EXPECT_EQ(half.bitmap.At(0, 0), (Rgba{200, 0, 0, 64}));
    EXPECT_EQ(half.bitmap.At(1, 0), (Rgba{200, 0, 0, 0}));
    // Odd sizes round up, 3 to 2 to 1, and the missing row and column must not bring transparency
    // in.
    EXPECT_TRUE(ReadyToDraw(Bitmap(3, 3, {1, 2, 3, 255}), 2).opaque);
}

TEST(StoreWithoutThread, DecodesOnTheCallersThreadAtOnce) {
    PictureStore store;
    std::thread::id decodedOn;
    store.Connect([&](const std::string&) {
        decodedOn = std::this_thread::get_id();
        return Bitmap(3, 3);
    });
    EXPECT_EQ(store.TryTake("x")->bitmap.width, 3);
    EXPECT_EQ(decodedOn, std::this_thread::get_id());
    // The picture was given at once, so there is no arrival to draw and no fade: it appears in
    // full.
    EXPECT_FALSE(store.Collect(1));
    EXPECT_EQ(store.Appearance("x"), 1);
}

TEST(StoreWithoutThread, ReadsAPictureThatMayBeReadLaterAgainAfterWaitsThatDoubleToTheLongest) {
    const LogCapture log;
    PictureStore store;
    std::vector<double> decodedAt;
    double now = 0;
    store.Connect([&](const std::string&) -> Bitmap {
        decodedAt.push_back(now);
        throw std::bad_alloc();
    });
    // A frame every quarter second, each drawing the picture where a frame is due.
    EXPECT_FALSE(store.TryTake("x").has_value());
    std::vector<double> drawnAt;
    // Quarters are exact in binary, so the times can be compared for equality. The waits are 1, 2,
    // 4, 8, 16, 32 and again 32 seconds, which gives 1, 3, 7, 15, 31, 63 and 95; the next would
    // fall after 100.
    for (now = 0.25; now <= 100; now += 0.25) {
        if (!store.Collect(now)) continue;
        drawnAt.push_back(now);
        // Drawing the picture on a due frame is what reads it again and begins the next, longer
        // wait.
        EXPECT_FALSE(store.TryTake("x").has_value());
    }
    EXPECT_THAT(decodedAt, testing::ElementsAre(0, 1, 3, 7, 15, 31, 63, 95));
    EXPECT_THAT(drawnAt, testing::ElementsAre(1, 3, 7, 15, 31, 63, 95));
    // Eight failed reads are logged once.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(StoreWithoutThread, AsksForOneFrameWhenAPictureFallsDueThatNobodyDrawsThen) {
    const LogCapture log;
    PictureStore store;
    store.Connect([](const std::string&) -> Bitmap { throw std::bad_alloc(); });
    EXPECT_FALSE(store.TryTake("x").has_value());
    int frames = 0;
    // Collect gives true once, when the first wait ends. Nobody takes the picture then, so it is
    // not read again and no further wait begins.
    for (double now = 0.25; now <= 10; now += 0.25) frames += store.Collect(now);
    EXPECT_EQ(frames, 1);
}

TEST(StoreGoingDown, DropsWhatIsQueued) {
    // Both outlive the store, whose thread uses them until the block below has ended.
    std::atomic<int> decodes = 0;
    std::atomic<bool> queued = false;
    {
        PictureStore store;
        store.Connect([&](const std::string&) {
            ++decodes;
            // None ends before all are queued, however long the asking takes.
            while (!queued) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return Bitmap(1, 1);
        });
        store.DecodeInBackground();
        for (int i = 0; i < 100; ++i) store.TryTake(std::to_string(i));
        queued = true;
    }
    EXPECT_LT(decodes, 100);
}

TEST(StoreInUse, EveryPictureArrivesHoweverItIsAskedForTakenAndDropped) {
    PictureStore store;
    store.Connect([](const std::string& file) {
        // Some decodes take a while, so that asks, takes and frames overtake them.
        if (file.size() % 2 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
        return file == "broken" ? Bitmap{} : Bitmap(static_cast<int>(file.size()), 1);
    });
    store.DecodeInBackground();
    const std::vector<std::string> files{"a", "bb", "ccc", "dddd", "eeeee", "ffffff", "broken"};
    const auto width = [](const std::string& file, int halvings) {
        if (file == "broken") return 0;
        int width = static_cast<int>(file.size());
        // Rounds up at each halving, as the store does: 5 gives 3 and then 2.
        for (int i = 0; i < halvings; ++i) width = (width + 1) / 2;
        return width;
    };
    // A fixed seed gives the same calls in each run, though how the decodes fall between them
    // still varies.
    std::mt19937 random(7);
    double now = 0;
    for (int step = 0; step < 4000; ++step) {
        const std::string& file = files[random() % files.size()];
        const int halvings = static_cast<int>(random() % 3);
        switch (random() % 8) {
            case 0:
            case 1:
            case 2:
                // Getting nothing is allowed here, as the picture may still be on its way; only
                // one that is given must have the right size.
                if (const auto pixels = store.TryTake(file, halvings, random() % 2 == 0)) {
                    ASSERT_EQ(pixels->bitmap.width, width(file, halvings));
                }
                break;
            case 3: ASSERT_EQ(store.Take(file).width, width(file, 0)); break;
            case 4:
            case 5: store.Collect(now += 1.0 / 60); break;
            // Long enough for every picture that has arrived to be dropped unclaimed.
            case 6: store.Collect(now += 2); break;
            case 7:
                // Done in about one step of 64, so that the calls mostly run while decodes are
                // still under way.
                if (random() % 8 == 0) store.WaitForDecodes();
                break;
        }
        ASSERT_GE(store.Appearance(file), 0);
        ASSERT_LE(store.Appearance(file), 1);
    }
    // Asked for at every frame, each picture arrives at each size within two.
    for (const std::string& file : files) {
        for (int halvings = 0; halvings < 3; ++halvings) {
            std::optional<DrawnPixels> pixels;
            // The first round asks, waits and collects, and the second takes what has arrived. The
            // clock goes on from the steps above and must not turn back.
            for (int frame = 0; frame < 2 && !pixels; ++frame) {
                pixels = store.TryTake(file, halvings);
                store.WaitForDecodes();
                store.Collect(now += 1.0 / 60);
            }
            ASSERT_TRUE(pixels) << file << " halved " << halvings;
            EXPECT_EQ(pixels->bitmap.width, width(file, halvings));
        }
    }
    // And the store goes down with pictures queued.
    for (const std::string& file : files) store.TryTake(file);
}

struct PicturesOnScreen : SceneFixture {
    PicturesOnScreen() {
        // The file holds no red: it serves only for its size. The red comes from the decoder
        // connected below, so red on the screen proves that its pixels were drawn.
        SavePng(Bitmap(40, 20), file);
        display.pictures.Connect([this](const std::string&) {
            ++decodes;
            return Bitmap(40, 20, kRed.ToRgba());
        });
        // Black paper has no red, so the middle reads 0 wherever the picture is not drawn.
        root.AddChild("Paper").Add<Image>(kBlack);
    }

    /// The red at the middle of the screen, from 0 to 255.
    int RedInTheMiddle() {
        const Bitmap shown = display.Capture(scene);
        return shown.At(shown.width / 2, shown.height / 2).r;
    }

    std::string file = host.DataFolder() + "/red.png";
    // Declared after `file`, from which it is made, since members are initialised in the order of
    // their declaration.
    const Sprite red{"red", file, {}};
    std::atomic<int> decodes = 0;
};

TEST_F(PicturesOnScreen, ASizeIsKnownBeforeThePictureIsDecoded) {
    EXPECT_EQ(red.Size(), (Vec2{40, 20}));
    EXPECT_EQ(red.Aspect(), 2);
    // The size comes from the header alone.
    EXPECT_EQ(decodes, 0);
}

TEST_F(PicturesOnScreen, APictureDecodedInTheBackgroundIsShownOnceItArrives) {
    display.pictures.DecodeInBackground();
    root.AddChild("Picture").Fill().Add<Image>(&red);
    Frames();
    // This capture is also what first asks for the picture, so it must come before the wait for
    // decodes.
    EXPECT_EQ(RedInTheMiddle(), 0) << "nothing, not a blank quad, while it is decoded";
    display.pictures.WaitForDecodes();
    Frames();
    EXPECT_TRUE(scene.NeedsPaint());
    EXPECT_EQ(RedInTheMiddle(), 0) << "it fades in from nothing";
    // Four frames must fall inside the fade, and the ten in all must outlast it, so a change of
    // kFadeIn has to keep within these bounds.
    Frames(4);
    const int halfway = RedInTheMiddle();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255);
    Frames(6);
    EXPECT_EQ(RedInTheMiddle(), 255);
    Frames();
    // Once the fade is over, a still picture must not go on asking for frames.
    EXPECT_FALSE(scene.NeedsPaint());
    EXPECT_EQ(decodes, 1);
}

TEST_F(PicturesOnScreen, APictureShownAlreadyStaysWhileItIsDecodedAgainForANewSize) {
    display.pictures.DecodeInBackground();
    Node& picture = root.AddChild("Picture").PlaceAt(Anchor::Center, {}, {40, 20}).SetScale(4);
    picture.Add<Image>(&red);
    // Called only for its drawing, which asks for the picture; the red it gives is not needed.
    RedInTheMiddle();
    display.pictures.WaitForDecodes();
    Frames();
    RedInTheMiddle();
    // Long enough for the fade to end, so that any dip after the change of size would show.
    Frames(10);
    ASSERT_EQ(RedInTheMiddle(), 255);
    // Shown smaller, it is drawn from a halved copy, for which the file is decoded again.
    picture.SetScale(1);
    Frames();
    EXPECT_EQ(RedInTheMiddle(), 255) << "while the file is decoded again";
    display.pictures.WaitForDecodes();
    Frames();
    EXPECT_EQ(RedInTheMiddle(), 255) << "once it has arrived again";
    EXPECT_EQ(decodes, 2);
}

/// Why a picture cannot be read at first.
enum class Unreadable { Damaged, Missing, OpenFileLimit, OutOfMemory };

struct Failing {
    Unreadable cause;
    bool inTheBackground;
};

/// A red picture behind a file that the real decoder cannot read at first, drawn over a black one.
struct PicturesThatFail : SceneFixture, testing::WithParamInterface<Failing> {
    PicturesThatFail() {
        SavePng(Bitmap(40, 20, kRed.ToRgba()), file);
        if (Cause() == Unreadable::Damaged) WriteBytes(file, "not a picture");
        if (Cause() == Unreadable::Missing) std::filesystem::remove(file);
        // Sees each read of the picture's file, so `reads` counts them. For the two passing causes
        // it throws until `lifted` is set; for the others it lets the read go on to the real file.
        host.fileFault = [this](FileOperation operation, const std::string& path) {
            if (operation != FileOperation::Read || path != file) return FileFault::None;
            ++reads;
            if (!lifted && Cause() == Unreadable::OpenFileLimit) {
                throw FileError(path + ": " + std::string(kOpenFileLimit), FileProblem::OpenFileLimit, path);
            }
            if (!lifted && Cause() == Unreadable::OutOfMemory) throw std::bad_alloc();
            return FileFault::None;
        };
        // Comes after the file and the fault are set up, so that the store's thread finds both in
        // place.
        if (GetParam().inTheBackground) display.pictures.DecodeInBackground();
        root.AddChild("Paper").Add<Image>(kBlack);
        root.AddChild("Picture").Fill().Add<Image>(&red);
    }

    static Unreadable Cause() { return GetParam().cause; }

    /// Plays that many seconds, drawing the frames that need it as the window does, and gives the red at the middle
    /// of the screen at the end, from 0 to 255.
    int Play(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames();
            // Draws only when asked to, so a picture that is due again shows up only if the store
            // itself calls for a frame.
            if (scene.NeedsPaint()) display.Capture(scene);
            // Waiting at each frame keeps the result independent of how fast the thread decodes.
            display.pictures.WaitForDecodes();
        }
        const Bitmap shown = display.Capture(scene);
        return shown.At(shown.width / 2, shown.height / 2).r;
    }

    std::string file = host.DataFolder() + "/red.png";
    const Sprite red{"red", file, {}};
    std::atomic<int> reads = 0;
    std::atomic<bool> lifted = false;
};

TEST_P(PicturesThatFail, AreToldOnceWithWhyAndReadAgainOnlyWhereThatPasses) {
    const std::map<Unreadable, std::string> kWhy{
        {Unreadable::Damaged, "不是能读出的 PNG 或 JPEG 图片，文件可能已损坏"},
        {Unreadable::Missing, "没有这个文件或文件夹"},
        {Unreadable::OpenFileLimit, std::string(kOpenFileLimit)},
        {Unreadable::OutOfMemory, "内存不足"},
    };
    // A lack of open files or of memory may pass, so those are tried again; a damaged or missing
    // file is given up.
    const bool passes = Cause() == Unreadable::OpenFileLimit || Cause() == Unreadable::OutOfMemory;
    EXPECT_EQ(Play(10), 0);
    EXPECT_THAT(log.errors, testing::ElementsAre("[引擎] 图片无法读取：" + file + ": " + kWhy.at(Cause())));
    if (passes) {
        EXPECT_GT(reads, 1) << "read again";
        EXPECT_LE(reads, 10) << "at most once a second";
    } else {
        EXPECT_LE(reads, 1) << "never read again";
    }
    lifted = true;
    // The damaged file is made good too, to show that it stays unread all the same.
    if (Cause() != Unreadable::Missing) SavePng(Bitmap(40, 20, kRed.ToRgba()), file);
    // The longest wait brings any pending retry due, and the second after it leaves time for the
    // fade. This local hides the sprite of the same name, hence `this->red` below.
    const int red = Play(PictureStore::kLastRetry + 1);
    EXPECT_EQ(red, passes ? 255 : 0);
    EXPECT_EQ(log.errors.size(), 1u) << "told once";
    EXPECT_EQ(this->red.TakePixels().width, passes ? 40 : 1);
    // A picture given up counts as one by one, so its size is never zero.
    EXPECT_EQ(this->red.Size(), passes ? (Vec2{40, 20}) : (Vec2{1, 1}));
    log.errors.clear();
}

std::vector<Failing> EveryFailing() {
    std::vector<Failing> failings;
    for (const auto cause :
         {Unreadable::Damaged, Unreadable::Missing, Unreadable::OpenFileLimit, Unreadable::OutOfMemory}) {
        // Four causes, each decoded at once and in the background, make eight cases.
        for (const bool inTheBackground : {false, true}) failings.push_back({cause, inTheBackground});
    }
    return failings;
}

std::string NameOf(const testing::TestParamInfo<Failing>& info) {
    // Indexed by the enumerator's value, so the order must match that of Unreadable. GoogleTest
    // takes only letters, digits and underscores in these names, and no two alike.
    constexpr std::array kNames{"Damaged", "Missing", "OpenFileLimit", "OutOfMemory"};
    return std::string(kNames[static_cast<size_t>(info.param.cause)]) +
           (info.param.inTheBackground ? "InTheBackground" : "AtOnce");
}

INSTANTIATE_TEST_SUITE_P(Pictures, PicturesThatFail, testing::ValuesIn(EveryFailing()), NameOf);

}  // namespace
