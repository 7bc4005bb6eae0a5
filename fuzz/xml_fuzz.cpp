// XmlDoc with the queries the game runs on its feeds: parsing, selecting and reading nodes never
// crash; a parsed document has its root among the nodes "/*" selects, and log lines are bounded.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/xml/XmlDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rt::clearLog();
    auto doc = rt::XmlDoc::parse({reinterpret_cast<const char*>(data), size});
    if (!doc) return 0;
    auto top = doc->selectNodes("/*");
    FUZZ_CHECK(top.size() == 1 && top[0] == doc->root(), "the root");
    for (const char* query : {"//data/game", "//data/game1"}) {
        for (const rt::XmlNode& n : doc->selectNodes(query)) {
            (void)n.name();
            (void)n.text();
            (void)n.innerXml();
            const int count = n.childCount();
            for (int i = 0; i < count && i < 64; ++i) {
                rt::XmlNode c = n.child(i);
                FUZZ_CHECK(c.valid(), "a child in range");
                (void)c.text();
            }
            FUZZ_CHECK(!n.child(count).valid(), "a child out of range");
        }
    }
    for (const auto& line : rt::logLines()) FUZZ_CHECK(line.size() < 1024, "an unbounded log line");
    return 0;
}
