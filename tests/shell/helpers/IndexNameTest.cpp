/*
 * Checks that indexWithin turns a name into an index only if it is a plain number below every
 * given size; "3" fails for {3, 5}, while an empty list sets no limit.
 */
#include <gtest/gtest.h>

#include "shell/helpers/IndexName.h"

using namespace game;

TEST(IndexName, AnIndexCountsOnlyWhenItLiesInsideEveryArray) {
    struct Case {
        const char* name;
        std::initializer_list<std::size_t> sizes;
        std::optional<int> index;
    } cases[] = {
        {"2", {3, 5}, 2},
        {"0", {1}, 0},
        {"3", {3, 5}, std::nullopt},
        {"4", {5, 3}, std::nullopt},
        {"-1", {3}, std::nullopt},
        {"x", {3}, std::nullopt},
        {"1 ", {3}, std::nullopt},
        {"1", {}, 1},
    };
    for (const Case& k : cases) EXPECT_EQ(indexWithin(k.name, k.sizes), k.index) << k.name;
}
