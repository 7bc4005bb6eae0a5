/*
 * Tests a store of typed keys, kept in memory or in an SQLite file. Each test gets its own folder
 * and an empty log, and many check the log as well as the values, since the store reports trouble
 * there and answers reads with the default. Tests of durability close the store by ending its
 * scope or by reset, then open the same path again. The last two fork: one kills a writer midway,
 * the other has two processes open a new file at once.
 */
#include "platform/store/KeyStore.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace rt;
namespace fs = std::filesystem;

namespace {

// numbered("k", i) trips a false -Wrestrict of GCC 12 at -O3; this says the same.
std::string numbered(const char* prefix, size_t i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearLog();
        static int count = 0;
        // The process id separates test runs going on at the same time, and the counter separates
        // the tests within one process.
        dir = fs::temp_directory_path() /
              ("keystore-test-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        fs::create_directories(dir);
        path = (dir / "store.db").string();
    }
    // Removes the whole folder, and with it the log files SQLite keeps beside the database and any
    // file moved aside.
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string path;
};

} // namespace

TEST_F(KeyStoreTest, EachKeyHoldsOneTypeAndOtherReadsGiveTheDefault) {
    auto s = KeyStore::inMemory();
    s->writeInt("coins", -12);
    s->writeFloat("volume", 0.75f);
    s->writeString("girl", "Émilie ✿");
    struct Case {
        const char* key;
        int i;
        float f;
        std::string str;
    };
    // -1, -2.5 and "def" are the defaults passed.
    const Case cases[] = {
        {"coins", -12, -2.5f, "def"},
        {"volume", -1, 0.75f, "def"},
        {"girl", -1, -2.5f, "Émilie ✿"},
        {"absent", -1, -2.5f, "def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s->readInt(c.key, -1), c.i) << c.key;
        EXPECT_EQ(s->readFloat(c.key, -2.5f), c.f) << c.key;
        EXPECT_EQ(s->readString(c.key, "def"), c.str) << c.key;
    }
    // Without a default argument, a missing key reads as zero or as empty text.
    EXPECT_EQ(s->readInt("absent"), 0);
    EXPECT_EQ(s->readFloat("absent"), 0.f);
    EXPECT_EQ(s->readString("absent"), "");

    // The last write sets the type.
    s->writeString("coins", "many");
    EXPECT_EQ(s->readInt("coins", -1), -1);
    EXPECT_EQ(s->readString("coins"), "many");
    // Reading a key as another type counts as a normal miss, not as an error to log.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(KeyStoreTest, ValuesAndKeysRoundTripAsWritten) {
    auto s = KeyStore::inMemory();
    // Each text serves as both key and value. The explicit length 3 keeps the zero byte, at which
    // a plain literal would end. The text with DROP TABLE and the one that looks like an SQL
    // parameter must be stored as data; later rounds would fail if the table were gone.
    const std::string odd[] = {"", std::string("a\0b", 3), "'); DROP TABLE entries; --", "?1",
                               std::string(10000, 'x')};
    for (const auto& text : odd) {
        s->writeString(text, text);
        EXPECT_EQ(s->readString(text, "def"), text);
        EXPECT_TRUE(s->hasKey(text));
    }
    s->writeInt("max", INT_MAX);
    s->writeInt("min", INT_MIN);
    EXPECT_EQ(s->readInt("max"), INT_MAX);
    EXPECT_EQ(s->readInt("min"), INT_MIN);
}

TEST_F(KeyStoreTest, EraseKeyAndEraseAll) {
    auto s = KeyStore::inMemory();
    s->writeInt("a", 1);
    s->writeFloat("b", 2.f);
    s->writeString("c", "3");
    EXPECT_TRUE(s->hasKey("a"));
    s->eraseKey("a");
    EXPECT_FALSE(s->hasKey("a"));
    EXPECT_EQ(s->readInt("a", 9), 9);
    EXPECT_TRUE(s->hasKey("b"));
    s->eraseAll();
    EXPECT_FALSE(s->hasKey("b"));
    EXPECT_FALSE(s->hasKey("c"));
    // eraseAll empties the store but leaves it usable.
    s->writeInt("a", 4);
    EXPECT_EQ(s->readInt("a"), 4);
}

TEST_F(KeyStoreTest, FloatsAreKeptBitExactAcrossReopen) {
    // 0x7fc01234 is a NaN with extra bits set; SQLite turns a NaN stored as a real number into
    // NULL, so it needs another form to survive. 16777217 has no exact float, so the literal is
    // already rounded to 16777216 before it is written.
    const float values[] = {0.1f,        1.f / 3.f,  -0.f,     FLT_MIN,   FLT_TRUE_MIN,
                            FLT_MAX,     -FLT_MAX,   INFINITY, -INFINITY, std::bit_cast<float>(0x7fc01234u),
                            16777217.0f, 123456.789f};
    {
        auto s = KeyStore::open(path);
        for (size_t i = 0; i < std::size(values); ++i) s->writeFloat(numbered("f", i), values[i]);
    }
    auto s = KeyStore::open(path);
    // Compares bits because == would fail for NaN and would take -0 for 0. The default 5 is not
    // among the values, so a missing key shows up as a mismatch.
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(s->readFloat(numbered("f", i), 5.f)),
                  std::bit_cast<uint32_t>(values[i]))
            << i;
    EXPECT_TRUE(logLines().empty());
}

TEST_F(KeyStoreTest, WritesPersistAcrossReopen) {
    {
        auto s = KeyStore::open(path);
        s->writeInt("TotalCoins", 250);
        s->writeString("girlSelected", "2");
        s->writeInt("gone", 1);
        s->eraseKey("gone");
        // Checked while the store is open, because SQLite normally deletes this file when the last
        // connection closes.
        EXPECT_TRUE(fs::exists(path + "-wal")); // write-ahead logging is on
    }
    auto s = KeyStore::open(path);
    EXPECT_EQ(s->readInt("TotalCoins"), 250);
    EXPECT_EQ(s->readString("girlSelected"), "2");
    EXPECT_FALSE(s->hasKey("gone"));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(KeyStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string garbage;
    for (int i = 0; i < 300; ++i) garbage += "this is not a database " + std::to_string(i);
    // A real store with a page overwritten: the header is fine, the contents are not.
    std::string damaged;
    {
        auto s = KeyStore::open(path);
        for (int i = 0; i < 500; ++i) s->writeString(numbered("key", i), std::string(100, 'v'));
    }
    // Read after the block has closed the store, when the main file holds what was still in the
    // write-ahead log.
    damaged = readBytes(path);
    // Guards the fill below, which needs 12288 bytes. The 500 values alone come to 50000.
    ASSERT_GT(damaged.size(), 3 * 4096u);
    // Overwrites bytes 4096 to 12287 and leaves the first 4096, with the SQLite header, intact.
    std::fill(damaged.begin() + 4096, damaged.begin() + 3 * 4096, '\xff');
    fs::remove(path);

    for (const std::string& bytes : {garbage, damaged}) {
        clearLog();
        // A fresh folder for each round, so the file moved aside gets the number 1 both times.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(path, std::ios::binary) << bytes;

        auto s = KeyStore::open(path);
        auto log = logLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("\"" + path + "\""), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("moved it to \"" + path + ".corrupt-1\""), std::string::npos) << log[0];
        EXPECT_EQ(readBytes(path + ".corrupt-1"), bytes);
        EXPECT_FALSE(s->hasKey("key1"));
        s->writeInt("fresh", 1);
        // Closes the store before the file is opened again.
        s.reset();
        EXPECT_EQ(KeyStore::open(path)->readInt("fresh"), 1);
        // Still the one line from the first opening: the new file opens without complaint.
        EXPECT_EQ(logLines().size(), 1u);
    }
    // A second bad file does not overwrite the first one moved aside.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << garbage;
    // Opened just for its effect on the file. The folder still holds the last round's .corrupt-1,
    // so this one must take the number 2.
    KeyStore::open(path);
    EXPECT_EQ(readBytes(path + ".corrupt-1"), damaged);
    EXPECT_EQ(readBytes(path + ".corrupt-2"), garbage);
}

TEST_F(KeyStoreTest, NoFileStoreFallsBackToMemory) {
    // SQLite creates a missing file but not a missing folder, so the opening fails.
    std::string nowhere = (dir / "missing-folder" / "store.db").string();
    auto s = KeyStore::open(nowhere);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find(nowhere), std::string::npos);
    EXPECT_NE(logLines()[0].find("in-memory"), std::string::npos);
    // Callers can tell from durable() that values will not outlive the store, although reads and
    // writes work as usual.
    EXPECT_FALSE(s->durable());
    s->writeInt("a", 3);
    EXPECT_EQ(s->readInt("a"), 3);
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(KeyStoreTest, SqliteErrorsAreLoggedAndReadsGiveTheDefault) {
    auto s = KeyStore::open(path);
    s->writeInt("a", 1);
    // Another connection takes the table away behind the store's back.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Can succeed while the store is open because the store holds no transaction between calls;
    // otherwise the database would be locked.
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE entries", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    EXPECT_EQ(s->readInt("a", 7), 7);
    EXPECT_EQ(s->readFloat("a", 7.f), 7.f);
    EXPECT_EQ(s->readString("a", "7"), "7");
    EXPECT_FALSE(s->hasKey("a"));
    s->writeInt("a", 2);
    s->eraseKey("a");
    s->eraseAll();
    auto log = logLines();
    // One line for each of the seven calls above, the reads and hasKey included.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "KeyStore \"" + path + "\": reading \"a\" failed: no such table: entries");
}

// A child process writes values one by one and reports each committed one; it is killed mid-way,
// and every reported value must be in the store afterwards.
TEST_F(KeyStoreTest, CommittedWritesSurviveAKilledProcess) {
    // Far more writes than the child can finish before the kill, which comes after 300 reports.
    constexpr int kWrites = 1000000;
    constexpr int kKillAfter = 300;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Each side closes the pipe end it does not use.
        close(fds[0]);
        auto s = KeyStore::open(path);
        // _exit ends the child without gtest's teardown, which would delete the folder the parent
        // still needs.
        if (!logLines().empty()) _exit(3); // not a file store: nothing to prove
        for (int i = 0; i < kWrites; ++i) {
            s->writeInt(numbered("k", i), i * 7 + 1);
            // Sent after writeInt has returned, so a report stands for a write that must be
            // durable by then.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
        _exit(0);
    }
    // While the parent held a write end, read would not see the end of the pipe after the child's
    // death, and the loop below would hang.
    close(fds[1]);
    // A failed assertion below must not leave the child writing.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            // A pid of 0 means already reaped. It must not reach kill, where 0 addresses the whole
            // process group.
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{child};
    int reported = 0; // reports arrive in order, so every index below this was committed
    int index = 0;
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&index);
    for (;;) {
        // A read may return part of an int, so the bytes are gathered until one is complete.
        ssize_t n = read(fds[0], bytes + got, sizeof index - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
        if (got < sizeof index) continue;
        got = 0;
        ASSERT_EQ(index, reported);
        ++reported;
        // Sent once, at the 300th report. The loop then goes on to drain reports still in the
        // pipe, so reported may end above 300.
        if (reported == kKillAfter) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The process is reaped and its id may be reused, so the destructor must not signal it.
    reaper.pid = 0;
    // Tells the kill apart from the child's own exits with 0, 3 or 4.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_GE(reported, kKillAfter);
    ASSERT_LT(reported, kWrites);

    auto s = KeyStore::open(path);
    // Index 299, for example, must read 299 * 7 + 1 = 2094. The values are positive, so the
    // default -1 marks a lost write. A last write that was committed but not reported is not
    // checked.
    for (int i = 0; i < reported; ++i) ASSERT_EQ(s->readInt(numbered("k", i), -1), i * 7 + 1) << i;
    EXPECT_TRUE(logLines().empty());
}

TEST_F(KeyStoreTest, TwoProcessesOpeningOneNewFileBothGetTheFile) {
    // Each round: a fresh file opened by this process and a child at the same moment, each
    // writing its key; both keys must be in the file afterwards.
    for (int round = 0; round < 20; ++round) {
        const std::string file = (dir / numbered("race", round)).string();
        // The fork comes before either side opens the store, since an SQLite connection must not
        // be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto s = KeyStore::open(file);
            s->writeInt("child", 1);
            // The exit code carries the child's result, as its log and failures stay in its own
            // memory. _exit also skips closing the store, so the write must already be in the
            // file.
            _exit(s->durable() ? 0 : 1);
        }
        auto s = KeyStore::open(file);
        // EXPECT rather than ASSERT, so that the test goes on to wait for the child.
        EXPECT_TRUE(s->durable()) << round;
        s->writeInt("parent", 1);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << round;
        s.reset();
        auto again = KeyStore::open(file);
        // A missing key reads as 0, so the sum is 2 just when both writes are there.
        EXPECT_EQ(again->readInt("parent") + again->readInt("child"), 2) << round;
    }
    // Other log lines are allowed; falling back to memory is not.
    for (const auto& line : logLines()) EXPECT_EQ(line.find("in-memory"), std::string::npos) << line;
}
