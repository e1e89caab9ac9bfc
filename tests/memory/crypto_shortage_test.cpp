#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <openssl/crypto.h>

#include "core/save/save_migration_service.h"
#include "core/save/state_json.h"
#include "memory/failing_allocations.h"
#include "support/running_game.h"

using namespace SaveMigrationService;

namespace {

// The cryptography library allocates through these from the start of the program, so that a test can refuse it memory
// of its own, past what operator new sees.
std::atomic<int64_t> made = 0;
std::atomic<int64_t> firstRefused = INT64_MAX;

bool Refuses() { return made.fetch_add(1, std::memory_order_relaxed) >= firstRefused.load(std::memory_order_relaxed); }
void* Allocate(size_t size, const char*, int) { return Refuses() ? nullptr : std::malloc(size); }
void* Reallocate(void* memory, size_t size, const char*, int) {
    return Refuses() ? nullptr : std::realloc(memory, size);
}
void Free(void* memory, const char*, int) { std::free(memory); }

const bool hooked = CRYPTO_set_mem_functions(Allocate, Reallocate, Free);

/// While it lives, the library's allocations from the `first` after its making on fail.
struct LibraryShortage {
    explicit LibraryShortage(int64_t first) {
        made = 0;
        firstRefused = first;
    }
    ~LibraryShortage() { firstRefused = INT64_MAX; }
};

int64_t LibraryAllocationsOf(const std::function<void()>& step) {
    const LibraryShortage none(INT64_MAX);
    step();
    return made;
}

const std::string kOwner = "hykb:" + std::string(64, 'a');
const std::string kOther = "hykb:" + std::string(64, 'b');
const std::string kThird = "hykb:" + std::string(64, 'c');
const std::string kDamaged = "迁移码已损坏、被修改，或不属于当前好游快爆账号";

// The key derivation alone takes some hundred thousand of the library's allocations, so a refusal is tried at the
// first, in the middle of a derivation, and at each of those that follow the last one.
std::vector<int64_t> RefusalsOf(int64_t allocations, int64_t lastDerivationEnds) {
    std::vector<int64_t> firsts = {0, lastDerivationEnds / 2};
    for (int64_t first = lastDerivationEnds - 8; first <= allocations; ++first) firsts.push_back(first);
    return firsts;
}

}  // namespace

// The library failing inside a read, as when it is short of memory, is told as a code that cannot be trusted, and
// nothing is read; a code that it does read is the one that was made.
TEST(CryptoShortage, ALibraryThatFailsAsACodeIsReadIsToldAsADamagedCode) {
    ASSERT_TRUE(hooked);
    TestHost host;
    GameState state = NewState();
    state.spiritStones = 4321;
    const std::string json = StateToJson(state);
    const std::string code = TryCreate(state, kOwner).value.value();

    // Read with its own binding, and with it as the binding of before after another that it was not made for.
    const std::pair<std::string, std::string> bindings[] = {{kOwner, ""}, {kOther, kOwner}};
    for (const auto& [owner, former] : bindings) {
        const auto read = [&] { return TryRead(code, owner, former); };
        const int64_t reading = LibraryAllocationsOf([&] { ASSERT_TRUE(read()); });
        const int64_t refused =
            LibraryAllocationsOf([&] { ASSERT_FALSE(TryRead(code, kOther, former.empty() ? "" : kThird)); });
        for (const int64_t first : RefusalsOf(reading, refused)) {
            SCOPED_TRACE(testing::Message() << former << " " << first);
            std::optional<Result<Preview>> result;
            {
                const LibraryShortage shortage(first);
                EXPECT_NO_THROW(result = read());
            }
            if (!result) continue;
            if (*result) {
                EXPECT_EQ(StateToJson(result->value->state), json);
            } else {
                EXPECT_EQ(result->message, kDamaged);
            }
        }
    }
}

// Making a code needs the library, and splitting it for copying and joining its segments take its fingerprint, which
// the library may fail to give, and memory may run out for either: each is told, as the making or the reading of a
// code, and nothing is given.
TEST(CryptoShortage, ACodeThatCannotBeMadeSplitOrJoinedIsToldSo) {
    TestHost host;
    const std::string code = TryCreate(NewState(), kOwner).value.value();
    const std::vector<std::string> segments = TrySplit(code).value.value();
    const auto split = [&] { return TrySplit(code); };
    const auto join = [&] { return TryCombine(segments); };
    const auto expectTold = [](auto step, std::string_view told) {
        std::optional<decltype(step())> result;
        EXPECT_NO_THROW(result = step());
        if (!result) return;
        EXPECT_FALSE(result->value);
        EXPECT_EQ(result->message, told);
    };
    {
        const LibraryShortage shortage(0);
        expectTold([] { return TryCreate(NewState(), kOwner); }, "迁移码生成失败");
        expectTold(split, "迁移码生成失败");
        expectTold(join, "迁移码无法读取");
    }
    {
        const FailingAllocations failing(0, 1);
        expectTold(split, "迁移码生成失败：内存不足");
    }
    {
        const FailingAllocations failing(0, 1);
        expectTold(join, "迁移码无法读取：内存不足");
    }
    EXPECT_TRUE(split());
    EXPECT_EQ(join().value, code);
}
