/*
 * Picks one level's finished steps out of a log, given as lines or as one text that is split
 * first.
 */
#include "support/StepLines.h"

#include <sstream>

namespace game::test {

std::vector<std::string> stepsDone(const std::vector<std::string>& lines, std::string_view level) {
    const std::string prefix = std::string(level) + ": ";
    std::vector<std::string> out;
    // For level "level1", "level1: wash done" yields "wash done": the prefix goes, the ending
    // stays.
    for (const std::string& line : lines)
        if (line.starts_with(prefix) && line.ends_with(" done")) out.push_back(line.substr(prefix.size()));
    return out;
}

std::vector<std::string> stepsDone(const std::string& log, std::string_view level) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return stepsDone(lines, level);
}

} // namespace game::test
