/*
 * Reads whole files into strings as raw bytes, with an empty optional for a file that cannot be
 * read. readFileUpTo checks the reported size first and then counts the bytes it really gets, so
 * the cap does not rest on the reported size alone.
 */
#include "platform/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rt {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets the fail state on ss, not on in, so it still comes back as an empty
    // string.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::string> readFileUpTo(const std::string& path, uintmax_t maxBytes, std::string& why) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // A failed size query is not an error yet: opening the file decides, and the loop still
    // applies the cap.
    if (!ec && size > maxBytes) {
        why = "the file is " + std::to_string(size) + " bytes, over the cap of " + std::to_string(maxBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read the file";
        return std::nullopt;
    }
    // Read in pieces so that a file that grows, or a device, stops at the cap too.
    std::string out;
    char buf[1 << 16];
    // The last piece usually comes up short and fails the read, so gcount is what keeps the tail
    // of the file.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        out.append(buf, static_cast<size_t>(in.gcount()));
        if (out.size() > maxBytes) {
            why = "the file is over the cap of " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        why = "cannot read the file";
        return std::nullopt;
    }
    return out;
}

} // namespace rt
