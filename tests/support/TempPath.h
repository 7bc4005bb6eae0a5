#pragma once
// A path for a test's own file, in a folder of this process: test binaries of several build trees
// may run at once on one machine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace rt::test {

inline std::string tempPath(const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("game-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

} // namespace rt::test
