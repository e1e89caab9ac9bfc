#include "base/crypto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "base/gzip.h"
#include "support/memory_limit.h"

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(Pbkdf2Sha256("passwd", "salt", 1, 8)), "55ac046e56e3089f");
    // In parts, as a save's checksum is taken over its header and its state without joining them.
    EXPECT_EQ(ToHex(HmacSha256("Jefe", {"what do ya ", "", "want for nothing?"})),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // And a part at a time, as a save's state is checked while it is still being written.
    HmacSha256Stream stream("Jefe");
    for (const char* part : {"what do ya", " ", "", "want for nothing?"}) stream.Update(part);
    EXPECT_EQ(ToHex(stream.Finish()), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, AesRoundTripsAndRefusesACutText) {
    const Bytes key(32, 'k');
    const Bytes iv(16, 'i');
    const auto sealed = AesEncrypt("sixteen  letters", key, iv);
    EXPECT_EQ(sealed.size(), 32u);
    EXPECT_EQ(AesDecrypt(sealed, key, iv), "sixteen  letters");
    EXPECT_FALSE(AesDecrypt(sealed.substr(1), key, iv));
}

TEST(Crypto, Base64) {
    EXPECT_EQ(ToBase64Url("\xfb\xff"), "-_8");
    EXPECT_EQ(FromBase64Url("-_8"), "\xfb\xff");
    EXPECT_EQ(FromBase64(""), "");
    for (const char* bad : {"A", "AA*A", "A=AA", "A===", "    "}) EXPECT_FALSE(FromBase64Url(bad)) << bad;
}

TEST(Gzip, StopsAtDamageAndAtTheLimit) {
    const std::string large(1 << 20, 'a');
    const auto packed = Gzip(large);
    EXPECT_EQ(Gunzip(packed, large.size()), large);
    EXPECT_THROW(Gunzip(packed, large.size() - 1), GzipTooLarge);
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() / 2), large.size()), GzipError);
}

TEST(Gzip, MemoryThatRunsOutIsToldAsSuchAndNotAsDamage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ends the program itself when memory runs out";
#endif
    // The packing and the unpacking each take their room as they start; a transfer code that cannot be made or read
    // for want of it is not a damaged one. What the process had freed is taken first, so that none is left for them
    // but pieces small enough for a message.
    const std::string packed = Gzip("灵泉");
    const auto withNothingLeft = [](const std::function<void()>& step) {
        return [step] {
            // Kept where the compiler must assume it is read, so that it takes each piece.
            void* volatile taken = nullptr;
            do taken = std::malloc(4096);
            while (taken);
            step();
        };
    };
    EXPECT_EXIT(BeyondTheMemoryLeft(0, withNothingLeft([] { Gzip("灵泉"); })), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(BeyondTheMemoryLeft(0, withNothingLeft([&] { Gunzip(packed, 64); })), testing::ExitedWithCode(3), "");
}
