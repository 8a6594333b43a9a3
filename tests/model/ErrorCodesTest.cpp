// The FileMaker error-code catalogue and its two display forms.

#include "model/ErrorCodes.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;

namespace {

using test::u;

} // namespace

TEST(ErrorCodesTest, MessagesAcrossTheCatalogue) {
    // The codes are spread over the whole range, with the two lowest, -1 and 0, which have
    // messages of their own. Two messages contain quotation marks that must come through
    // unchanged.
    const struct {
        std::int64_t code;
        const char* message;
    } cases[] = {
        {-1, "Unknown error"},
        {0, "No error"},
        {1, "User canceled action"},
        {21, "Request not supported"},
        {100, "File is missing"},
        {212, "Invalid user account or password"},
        {301, "Record is in use by another user"},
        {401, "No records match the request"},
        {509, "Field requires a valid value"},
        {802, "Unable to open file"},
        {953, "Exceeded limit on data the FileMaker Data API and OData can transmit"},
        {1204, "Number, text constant, field name, or \"(\" expected"},
        {1205, "Comment is not terminated with \"*/\""},
        {1638, "The host is not allowing new connections. Try again later."},
        {1715, "External server account sign-in is not enabled"},
        {10001, "Invalid parameter"},
        {11005, "Client does not exist"},
        {20302, "Unknown Universal Path Type"},
        {20603, "Lost communications with host/guest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(fmErrorMessage(c.code), u(c.message));
    }
}

TEST(ErrorCodesTest, GapsInTheCatalogueHaveNoMessage) {
    // Besides gaps between known codes, the list holds -2, just under -1, and 20604, just above
    // 20603. The two extremes catch a lookup that narrows the code: cut to 32 bits, the highest
    // value would become -1 and the lowest 0, and both of those have messages.
    for (std::int64_t code : std::initializer_list<std::int64_t>{-2, 22, 99, 213, 309, 10000, 20604, 99999,
                                                                 std::numeric_limits<std::int64_t>::max(),
                                                                 std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(fmErrorMessage(code), std::nullopt);
    }
}

TEST(ErrorCodesTest, HoldsExactlyTheCataloguedCodes) {
    std::size_t known = 0;
    for (std::int64_t code = -1000; code <= 100'000; ++code)
        if (fmErrorMessage(code)) ++known;
    // The scan counts each code that has a message. When a code is added, both the constant and
    // the literal 311 have to follow.
    EXPECT_EQ(known, kFmErrorCodeCount);
    EXPECT_EQ(known, 311u);
}

// A known code is shown with its message, an unknown one as the bare number, without a dash or
// digit grouping.
TEST(ErrorCodesTest, DisplayText) {
    EXPECT_EQ(fmErrorDisplayText(401), u("401 \u2014 No records match the request"));
    EXPECT_EQ(fmErrorDisplayText(0), u("0 \u2014 No error"));
    EXPECT_EQ(fmErrorDisplayText(-1), u("-1 \u2014 Unknown error"));
    EXPECT_EQ(fmErrorDisplayText(99'999), u("99999"));
    EXPECT_EQ(fmErrorDisplayText(-7), u("-7"));
}

TEST(ErrorCodesTest, MessageFromAnErrorColumnKeptAsText) {
    // A sign and leading zeros are accepted, but the whole text must be a number: a space on
    // either side, a trailing letter or a fraction gives nothing. "22" is a valid number without a
    // message, and the twenty nines do not fit into 64 bits.
    const struct {
        const char* text;
        const char* message; // null: none
    } cases[] = {
        {"802", "Unable to open file"},
        {"+802", "Unable to open file"},
        {"0802", "Unable to open file"},
        {"-1", "Unknown error"},
        {"0", "No error"},
        {" 802", nullptr},
        {"802 ", nullptr},
        {"802a", nullptr},
        {"", nullptr},
        {"+", nullptr},
        {"22", nullptr},
        {"8.02", nullptr},
        {"99999999999999999999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Despite the function's name, the result is the message alone, without the code in front.
        const auto message = fmErrorDisplayTextFromString(c.text);
        if (c.message)
            EXPECT_EQ(message, u(c.message));
        else
            EXPECT_EQ(message, std::nullopt);
    }
}
