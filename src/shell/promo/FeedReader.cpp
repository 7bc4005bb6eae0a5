/*
 * Parses a feed body into rows of text, stopping at the first entry that lacks fields, and reports
 * what went wrong. The rows read before a short entry are kept, so a caller has to check
 * shortEntry and parseError as well as the rows.
 */
#include "shell/promo/FeedReader.h"

#include "platform/core/Log.h"
#include "platform/core/ScenePart.h"
#include "platform/xml/XmlDoc.h"

namespace game {

FeedRead readFeed(std::string_view body, std::string_view entryPath, int fields) {
    FeedRead read;
    std::string error;
    std::optional<rt::XmlDoc> doc = rt::XmlDoc::parse(body, &error);
    if (!doc) {
        read.parseError = error;
        return read;
    }
    for (const rt::XmlNode& entry : doc->selectNodes(entryPath)) {
        // With 3 fields wanted, a third entry holding 2 children sets shortEntry to 2 and leaves
        // two rows.
        if (entry.childCount() < fields) {
            read.shortEntry = static_cast<int>(read.entries.size());
            break;
        }
        std::vector<std::string>& values = read.entries.emplace_back();
        for (int i = 0; i < fields; ++i) values.push_back(entry.child(i).text());
    }
    return read;
}

void FeedRead::logProblems(const rt::ScenePart& reader) const {
    if (parseError)
        rt::logLine(reader.describeForFault() + ": the feed is not well-formed XML (" + *parseError + ")");
    else if (shortEntry)
        rt::logLine(reader.describeForFault() + ": feed entry " + std::to_string(*shortEntry) +
                    " has too few fields; the list ends before it");
}

} // namespace game
