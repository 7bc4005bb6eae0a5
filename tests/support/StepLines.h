#pragma once
// The log lines that end a level's steps ("<prefix>: <what> done"), prefix taken off, in order.
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

std::vector<std::string> stepsDone(const std::vector<std::string>& lines, std::string_view level);
// The same over a log in one text, a line each.
std::vector<std::string> stepsDone(const std::string& log, std::string_view level);

} // namespace game::test
