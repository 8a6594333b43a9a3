// Compact record fields: numbers in four bytes and texts in eight read back
// exactly what they were given, including the values that do not fit and go
// to the side table.

#include "model/CompactNumbers.h"

#include "model/text/Text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace quorvane;

namespace {

// Values are stored in the compact types and read back, through the conversions as well as the
// accessors, and must come out unchanged. The case tables sit on both sides of the limits where a
// value stops fitting its field, with zero, absent, empty and extreme values among them. Two
// further tests store many large values: one from several threads at once, the other inside a
// scope that ties them to a store, where the count of blocks in use must rise with the store and
// fall back when it is destroyed.
struct IntCase {
    const char* name;
    std::int64_t value;
};

class CompactIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(CompactIntTest, ReadsBackExactly) {
    const CompactInt compact = GetParam().value;
    EXPECT_EQ(static_cast<std::int64_t>(compact), GetParam().value);
    const CompactInt copy = compact; // a copied record reads the same
    // The conversion and value() are separate ways to read, so the original goes through one and
    // the copy through the other.
    EXPECT_EQ(copy.value(), GetParam().value);
}

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The edges come in pairs one apart, so an off-by-one in choosing the storage shows: -1073741824
// is -2^30 and its neighbour is one lower, 2147483647 is 2^31 - 1 and its neighbour one higher.
INSTANTIATE_TEST_SUITE_P(
    Values, CompactIntTest,
    ::testing::Values(IntCase{"zero", 0}, IntCase{"one", 1}, IntCase{"minusOne", -1},
                      IntCase{"int32Max", 2147483647}, IntCase{"justAboveInt32", 2147483648},
                      IntCase{"byteCountAbove4GiB", 5368709120}, IntCase{"lowestDirect", -1073741824},
                      IntCase{"justBelowDirect", -1073741825}, IntCase{"int32Min", -2147483648LL},
                      IntCase{"int64Min", kInt64Min}, IntCase{"int64Max", kInt64Max}),
    [](const auto& info) { return std::string(info.param.name); });

struct RealCase {
    const char* name;
    double value;
};

class CompactRealTest : public ::testing::TestWithParam<RealCase> {};

// Bit for bit: -0.0 stays negative, NaN stays the same NaN.
TEST_P(CompactRealTest, ReadsBackBitForBit) {
    const CompactReal compact = GetParam().value;
    // Compared as bits because == would accept 0.0 for -0.0 and would reject a NaN that came back
    // unchanged.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(compact)),
              std::bit_cast<std::uint64_t>(GetParam().value))
        << static_cast<double>(compact);
}

// 268435455 is 2^28 - 1 and the next case is 2^28, so the pair straddles that limit. 0.1 and 1.0 /
// 3.0 have no exact binary form, so a stored decimal that reads back merely close would fail, and
// 5e-324 is the smallest positive double.
INSTANTIATE_TEST_SUITE_P(
    Values, CompactRealTest,
    ::testing::Values(RealCase{"zero", 0.0}, RealCase{"negativeZero", -0.0}, RealCase{"whole", 97.0},
                      RealCase{"oneDecimal", 97.5}, RealCase{"threeDecimals", 1428.571},
                      RealCase{"negativeTwoDecimals", -384.62}, RealCase{"sixDecimals", 100.123456},
                      RealCase{"tenth", 0.1}, RealCase{"manyDecimals", 123.456789012345},
                      RealCase{"largestScaled", 268435455.0}, RealCase{"justAboveScaled", 268435456.0},
                      RealCase{"thirds", 1.0 / 3.0}, RealCase{"huge", 1e300}, RealCase{"tiny", 5e-324},
                      RealCase{"infinity", std::numeric_limits<double>::infinity()},
                      RealCase{"negativeInfinity", -std::numeric_limits<double>::infinity()},
                      RealCase{"nan", std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

// Values that go to the side table from many threads at once all come back.
TEST(CompactNumbers, SideTableKeepsValuesFromManyThreads) {
    constexpr int kThreads = 4;
    constexpr std::int64_t kPerThread = 20000;
    // Sized before the threads start and not resized afterwards, so each thread can grow its own
    // inner vector without a lock.
    std::vector<std::vector<CompactInt>> stored(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&stored, t] {
            for (std::int64_t i = 0; i < kPerThread; ++i)
                stored[static_cast<std::size_t>(t)].push_back((std::int64_t{t + 1} << 40) + i);
        });
    // The vectors may be read only after the joins, which make the threads' writes visible here.
    for (auto& th : threads)
        th.join();
    for (int t = 0; t < kThreads; ++t)
        for (std::int64_t i = 0; i < kPerThread; ++i)
            ASSERT_EQ(stored[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)].value(),
                      (std::int64_t{t + 1} << 40) + i);
}

struct TextCase {
    const char* name;
    std::size_t size;
};

class CompactTextTest : public ::testing::TestWithParam<TextCase> {};

// Texts of 64 KiB and more keep their place in the side table.
TEST_P(CompactTextTest, ViewsTheSameBytes) {
    std::string bytes(GetParam().size, 'x');
    // A different last byte reveals a view that ends early or starts at the wrong place. back() on
    // an empty string is undefined, hence the guard.
    if (!bytes.empty()) bytes.back() = 'y';
    const Text text{std::string_view(bytes)};
    EXPECT_EQ(text.size(), bytes.size());
    EXPECT_EQ(text.view(), bytes);
    const OptText present{std::string_view(bytes)};
    ASSERT_TRUE(present.has_value());
    EXPECT_EQ(present.value().view(), bytes);
    // The bytes are all ASCII, so the UTF-16 length equals the byte count.
    EXPECT_EQ(present.toQString().size(), static_cast<qsizetype>(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CompactTextTest,
                         ::testing::Values(TextCase{"empty", 0}, TextCase{"short", 12},
                                           TextCase{"largestInline", 65534}, TextCase{"firstSpilled", 65535},
                                           TextCase{"large", 300000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompactText, AbsentAndEmptyStayApart) {
    const OptText absent;
    // A default string_view has a null data pointer, yet it must count as present, so a null
    // pointer alone cannot mean absent.
    const OptText empty{std::string_view()};
    EXPECT_FALSE(absent.has_value());
    EXPECT_TRUE(empty.has_value());
    EXPECT_TRUE(empty.value().empty());
    // isEmpty() is true for both strings; only isNull() tells absent from empty.
    EXPECT_TRUE(absent.toQString().isNull());
    EXPECT_FALSE(empty.toQString().isNull());
}

} // namespace

namespace {

struct OptIntCase {
    const char* name;
    std::optional<std::int64_t> value;
};

class CompactOptIntTest : public ::testing::TestWithParam<OptIntCase> {};

TEST_P(CompactOptIntTest, ReadsBackExactly) {
    const CompactOptInt compact = GetParam().value;
    EXPECT_EQ(compact.has_value(), GetParam().value.has_value());
    EXPECT_EQ(static_cast<std::optional<std::int64_t>>(compact), GetParam().value);
    // No case holds -42, so getting it back can only mean that the value was absent.
    EXPECT_EQ(compact.value_or(-42), GetParam().value.value_or(-42));
}

// 4294967296 is 2^32, whose low 32 bits are all zero: cut to four bytes it would read as 0.
INSTANTIATE_TEST_SUITE_P(Values, CompactOptIntTest,
                         ::testing::Values(OptIntCase{"absent", std::nullopt}, OptIntCase{"zero", 0},
                                           OptIntCase{"tableId", 204}, OptIntCase{"int32Min", -2147483648LL},
                                           OptIntCase{"justBelowDirect", -1073741825},
                                           OptIntCase{"above32Bits", 4294967296},
                                           OptIntCase{"int64Min", std::numeric_limits<std::int64_t>::min()},
                                           OptIntCase{"int64Max", std::numeric_limits<std::int64_t>::max()}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// What does not fit is kept by the store whose scope it was made in, read
// back exactly, and the store's blocks go back to the process when it goes.
TEST(NumberSpills, KeepValuesUntilTheStoreGoes) {
    // The counter is shared beyond this test, so later checks compare with this starting figure
    // instead of zero.
    const std::size_t before = detail::gSpillBlocks.blocksInUse();
    // Must be at least as long as the longest view taken below, 65535 + 1499 = 67034 bytes, and
    // must outlive the texts that point into it.
    const std::string longText(70'000, 't');
    {
        // Declared before the vectors, so it is destroyed after the values that depend on it.
        NumberSpills spills;
        std::vector<CompactInt> ints;
        std::vector<CompactOptInt> optInts;
        std::vector<CompactReal> reals;
        std::vector<Text> texts;
        {
            // Closed before anything is read back: the values need the store to live on, not the
            // scope.
            const NumberSpillScope scope(spills);
            for (int i = 0; i < 1500; ++i) {
                ints.emplace_back((std::int64_t{1} << 40) + i);
                optInts.emplace_back(std::int64_t{-5'000'000'000} - i);
                reals.emplace_back(853130.959188 + i);
                texts.emplace_back(
                    std::string_view(longText).substr(0, 65'535 + static_cast<std::size_t>(i)));
            }
        }
        // 1500 × 5 words (a text takes two), in blocks of 1024 words.
        EXPECT_GE(spills.blockCount(), 8u);
        EXPECT_EQ(detail::gSpillBlocks.blocksInUse(), before + spills.blockCount());
        for (int i = 0; i < 1500; ++i) {
            ASSERT_EQ(ints[static_cast<std::size_t>(i)].value(), (std::int64_t{1} << 40) + i);
            ASSERT_EQ(optInts[static_cast<std::size_t>(i)].value(), std::int64_t{-5'000'000'000} - i);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(reals[static_cast<std::size_t>(i)].value()),
                      std::bit_cast<std::uint64_t>(853130.959188 + i));
            ASSERT_EQ(texts[static_cast<std::size_t>(i)].size(), 65'535u + static_cast<std::size_t>(i));
            // The same address, not just equal bytes: a long text refers to the caller's buffer
            // and makes no copy.
            ASSERT_EQ(texts[static_cast<std::size_t>(i)].data(), longText.data());
        }
    }
    // The store was destroyed at the brace above, so each block it took must be back by now.
    EXPECT_EQ(detail::gSpillBlocks.blocksInUse(), before);

    // Blocks given back are used again by the next store.
    NumberSpills again;
    const NumberSpillScope scope(again);
    const CompactInt big = std::int64_t{1} << 50;
    EXPECT_EQ(big.value(), std::int64_t{1} << 50);
    // A block is taken whole, so a single large value raises the count by one.
    EXPECT_EQ(detail::gSpillBlocks.blocksInUse(), before + 1);
}

} // namespace
