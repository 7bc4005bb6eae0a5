#pragma once
// The promotion feeds: XML documents whose entries, chosen by an XPath, hold their fields as
// child nodes by position (whitespace, comments and processing instructions between them do not
// count). Field values are the children's text, entities decoded and trimmed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class ScenePart;
}

namespace game {

struct FeedRead {
    // Each entry's first fields, in document order.
    std::vector<std::vector<std::string>> entries;
    // The index of the first entry with too few children: the list ends before it.
    std::optional<int> shortEntry;
    // Set when the body is not a document the XML reader accepts: its reason.
    std::optional<std::string> parseError;

    // One line for the reader's log when the feed ended early or did not parse.
    void logProblems(const rt::ScenePart& reader) const;
};

// Reads the first `fields` children of every entry on entryPath.
FeedRead readFeed(std::string_view body, std::string_view entryPath, int fields);

} // namespace game
