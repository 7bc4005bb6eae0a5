/*
 * Exercises a JSON-backed settings store: typed reads with defaults, loading from text and from
 * files, and values set in code. A read that cannot be satisfied returns the caller's default. An
 * absent or null key does so silently, while a wrong type also writes a log line. A load that
 * fails leaves the earlier values in place; a file load that succeeds replaces them all.
 */
#include "platform/core/Settings.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace rt;

namespace {
class SettingsTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines from an earlier test would upset the counts
    // here.
    void SetUp() override { clearLog(); }
    Settings s;
};
} // namespace

TEST_F(SettingsTest, ReadsEachTypeAndDefaultsWhenAbsent) {
    s.loadText(R"({"feedHost": "http://feeds.example", "retries": 3, "volume": 0.5, "childDirected": true,
                   "testDevices": ["a", "b"], "nothing": null})");
    EXPECT_EQ(s.getString("feedHost"), "http://feeds.example");
    EXPECT_EQ(s.getInt("retries"), 3);
    EXPECT_EQ(s.getFloat("volume"), 0.5f);
    EXPECT_EQ(s.getFloat("retries"), 3.f); // an int is a number too
    EXPECT_TRUE(s.getBool("childDirected"));
    EXPECT_EQ(s.getStrings("testDevices"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(s.getString("absent", "d"), "d");
    EXPECT_EQ(s.getInt("absent", -1), -1);
    // A null value counts as absent, so the default comes back without a log line.
    EXPECT_EQ(s.getFloat("nothing", 2.f), 2.f);
    EXPECT_TRUE(s.getStrings("absent").empty());
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SettingsTest, WrongTypeGivesTheDefaultAndALogLine) {
    // Conversions are strict. 2.0 is not an int, 3000000000 is above the int maximum of
    // 2147483647, 1 is not a bool, and a single number spoils the whole list of strings.
    s.loadText(R"({"host": 5, "count": "7", "ratio": "x", "flag": 1, "ids": ["a", 2], "whole": 2.0,
                   "big": 3000000000})");
    EXPECT_EQ(s.getString("host", "d"), "d");
    EXPECT_EQ(s.getInt("count", 1), 1);
    EXPECT_EQ(s.getInt("whole", 1), 1);
    EXPECT_EQ(s.getInt("big", 1), 1);
    EXPECT_EQ(s.getFloat("ratio", 1.f), 1.f);
    EXPECT_FALSE(s.getBool("flag", false));
    EXPECT_TRUE(s.getStrings("ids").empty());
    auto log = logLines();
    // One line for each of the seven reads, in the order they were made, so the last belongs to
    // "ids".
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "Settings: \"host\" is a number, not a string; using the default");
    EXPECT_EQ(log[6], "Settings: \"ids\" is an array, not a list of strings; using the default");
}

TEST_F(SettingsTest, BadInputKeepsWhatWasThere) {
    s.set("appId", "com.example.game");
    // The process id keeps test runs at the same time out of each other's files.
    auto dir = std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // loadFile reads it.
    std::ofstream(dir / "bad.json") << "{\"appId\": ";
    std::ofstream(dir / "list.json") << "[1, 2]";
    std::ofstream(dir / "good.json") << R"({"appId": "com.example.other"})";

    EXPECT_FALSE(s.loadFile((dir / "missing.json").string()));
    EXPECT_FALSE(s.loadFile((dir / "bad.json").string()));
    // Valid JSON, but the top level must be an object.
    EXPECT_FALSE(s.loadFile((dir / "list.json").string()));
    s.loadText("not json");
    EXPECT_EQ(s.getString("appId"), "com.example.game");
    // One line each for the missing file, the broken file, the list and the broken text.
    EXPECT_EQ(logLines().size(), 4u);
    EXPECT_NE(logLines()[0].find("missing.json"), std::string::npos);

    // A file that loads replaces everything that was set before.
    s.set("extra", 1);
    EXPECT_TRUE(s.loadFile((dir / "good.json").string()));
    EXPECT_EQ(s.getString("appId"), "com.example.other");
    // The key set in code is gone because the file does not mention it.
    EXPECT_EQ(s.getInt("extra", -1), -1);
    std::filesystem::remove_all(dir);
}

TEST_F(SettingsTest, SetAndClear) {
    s.set("name", "text"); // a literal is a string, not a bool
    s.set("n", 4);
    s.set("f", 0.25f);
    // A double can be stored as well; it is read back through getFloat.
    s.set("d", 1.5);
    s.set("on", true);
    s.set("list", std::vector<std::string>{"x"});
    EXPECT_EQ(s.getString("name"), "text");
    EXPECT_EQ(s.getInt("n"), 4);
    EXPECT_EQ(s.getFloat("f"), 0.25f);
    EXPECT_EQ(s.getFloat("d"), 1.5f);
    EXPECT_TRUE(s.getBool("on"));
    EXPECT_EQ(s.getStrings("list"), std::vector<std::string>{"x"});
    s.clear();
    EXPECT_EQ(s.getString("name", "gone"), "gone");
    // The shared instance is the same object on each call, so values set through it are seen
    // everywhere.
    EXPECT_EQ(&Settings::current(), &Settings::current());
}
