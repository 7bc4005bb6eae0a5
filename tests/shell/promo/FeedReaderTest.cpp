/*
 * Feeds whole document bodies to readFeed and compares the three things it returns: the entries,
 * the index of the entry that was too short, and whether the text parsed. Fields are taken by
 * their position among an entry's child elements, which is why some rows use name, img and link
 * and others n, i and l.
 */
#include "shell/promo/FeedReader.h"

#include <gtest/gtest.h>

using namespace game;
using Entries = std::vector<std::vector<std::string>>;

namespace {
std::string gameNode(const std::string& inside) {
    return "<game>" + inside + "</game>";
}
std::string entry(const std::string& n) {
    return gameNode("<name>" + n + "</name><img>https://img.test/" + n +
                    ".png</img><link>https://store.test/" + n + "</link>");
}
// The fields that readFeed should return for entry(n); the two helpers must be changed together.
std::vector<std::string> fields(const std::string& n) {
    return {n, "https://img.test/" + n + ".png", "https://store.test/" + n};
}
} // namespace

TEST(FeedReader, ReadsEntriesByChildPositionAndStopsWhereTheFeedGoesWrong) {
    // shortEntry counts from 0 and is empty when no entry was short. A body that doesn't parse
    // yields no entries at all, even if a complete one came first.
    struct Row {
        const char* what;
        std::string body;
        Entries entries;
        std::optional<int> shortEntry;
        bool parses;
    };
    // The short middle entry has two fields of three, so reading stops at index 1 and the good
    // entry "c" after it is left out. In the whitespace row " a " is trimmed to "a" and the fourth
    // child is ignored.
    const Row rows[] = {
        {"two entries", "<data>" + entry("a") + entry("b") + "</data>", {fields("a"), fields("b")}, {}, true},
        {"an escaped ampersand",
         "<data>" + gameNode("<n>a</n><i>i</i><l>https://store.test/?id=a&amp;hl=en</l>") + "</data>",
         {{"a", "i", "https://store.test/?id=a&hl=en"}},
         {},
         true},
        {"whitespace, comments and instructions between children",
         "<data>\n  <game>\n    <!-- first -->\n    <n> a </n>\n    <?note x?>\n    <i>i</i>\n    <l>l</l>\n "
         "   "
         "<extra>x</extra>\n  </game>\n</data>",
         {{"a", "i", "l"}},
         {},
         true},
        {"a short entry in the middle",
         "<data>" + entry("a") + gameNode("<n>b</n><i>i</i>") + entry("c") + "</data>",
         {fields("a")},
         1,
         true},
        {"entries under other parents",
         "<root><data>" + entry("a") + "</data><list>" + entry("b") + "</list></root>",
         {fields("a")},
         {},
         true},
        {"no entries", "<data><other/></data>", {}, {}, true},
        {"malformed", "<data>" + entry("a") + "<game>", {}, {}, false},
        {"a DOCTYPE", "<!DOCTYPE data [<!ENTITY x \"y\">]><data>" + entry("a") + "</data>", {}, {}, false},
        {"not XML", "Error 503: try later", {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // 3 is the number of fields that an entry must have.
        FeedRead read = readFeed(row.body, "//data/game", 3);
        EXPECT_EQ(read.entries, row.entries);
        EXPECT_EQ(read.shortEntry, row.shortEntry);
        EXPECT_EQ(!read.parseError.has_value(), row.parses);
    }
}
