/*
 * Table-driven checks of the decimal int32 parser in its two forms, one returning an optional and
 * one throwing. Each row goes through both, so they cannot drift apart on which texts they accept.
 */
#include "platform/core/Parse.h"
#include "platform/core/Fault.h"

#include <gtest/gtest.h>

#include <string>

using namespace rt;
using namespace std::string_literals;

TEST(Parse, Int32Table) {
    struct Case {
        std::string text;
        std::optional<int32_t> want;
    };
    // Leading zeros are accepted at any length, so the digit count cannot stand in for the
    // overflow check. A plus sign, spaces, trailing text and an embedded NUL are all refused; the
    // s suffix keeps that NUL, giving a text of two characters.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"-0", 0},
        {"-12", -12},
        {"007", 7},
        {"-007", -7},
        {"0000000000000000000042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5\n", std::nullopt},
        {"\t5", std::nullopt},
        {"- 5", std::nullopt},
        {"1 2", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"5\0"s, std::nullopt},
        {"\xd9\xa3", std::nullopt}, // Arabic-Indic digit three: not ASCII
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tryParseInt32(c.text), c.want) << '"' << c.text << '"';
        if (c.want) {
            EXPECT_EQ(parseInt32(c.text), *c.want);
        } else {
            // A row without a value must throw here, not return some fallback number.
            EXPECT_THROW(parseInt32(c.text), SceneFault) << '"' << c.text << '"';
        }
    }
    // Only the view is read, not past it.
    EXPECT_EQ(tryParseInt32(std::string_view("123", 2)), 12);
}

TEST(Parse, FaultNamesTheText) {
    try {
        parseInt32("abc");
        FAIL() << "no fault";
    } catch (const SceneFault& f) {
        // The whole message is compared, so rewording the fault breaks this test.
        EXPECT_STREQ(f.what(), "name \"abc\" is not a number");
    }
}
