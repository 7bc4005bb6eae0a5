/*
 * Checks that a link reaches the external opener program as one untouched argument, and that a
 * program that cannot start is logged. A small shell script takes the opener's place and writes
 * what it received to a file beside itself.
 */
#include "platform/device/DesktopOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {
// A stand-in opener that writes the arguments it got, one a line.
struct OpenerScript : ::testing::Test {
    fs::path dir;
    fs::path script;
    OpenerScript() {
        std::string pattern = (fs::temp_directory_path() / "opener-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so it needs a writable buffer.
        dir = mkdtemp(pattern.data());
        script = dir / "opener";
        // Writes the argument count first, then each argument. The stream closes at the end of
        // this statement, since a file still open for writing could not be executed.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n";
        chmod(script.c_str(), 0755);
    }
    ~OpenerScript() override { fs::remove_all(dir); }
    std::string argsSeen() const {
        std::ifstream in(script.string() + ".args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
} // namespace

TEST_F(OpenerScript, TheLinkIsOneArgumentAndNoShellReadsIt) {
    const std::string link =
        "https://store.example/a b?x=1;touch${IFS}pwned&y=$(touch pwned)`touch pwned`'\"";
    {
        DesktopOpener opener(script.string());
        ASSERT_TRUE(opener.open(link));
        // Waiting comes before reading the arguments, because the child process writes that file.
        EXPECT_EQ(opener.waitAll(), std::vector<int>{0});
    }
    EXPECT_EQ(argsSeen(), "1\n" + link + "\n");
    // Had a shell read the link, touch would have left this file in the working directory.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(DesktopOpener, AProgramThatCannotStartIsLogged) {
    clearLog();
    DesktopOpener opener("no-such-opener-program");
    EXPECT_FALSE(opener.open("https://example.test"));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("openLink: could not start no-such-opener-program: ", 0), 0u);
}
