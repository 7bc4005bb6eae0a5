/*
 * Turns size-limited XML text into a shared pugixml document that callers walk or query. parse
 * checks in a fixed order, size, markup, encoding, then top-level nodes, and the first failure
 * ends it with a message. XmlDoc owns the accepted document through a shared pointer, while a node
 * holds a weak pointer to it plus a raw node pointer. Node reads go through get, which tests that
 * weak pointer before the raw one is followed.
 */
#include "platform/xml/XmlDoc.h"

#include "platform/core/Fault.h"
#include "platform/core/Limits.h"
#include "platform/core/Log.h"

#include <pugixml.hpp>

namespace rt {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Comments and processing instructions are kept so that innerXml shows them; positions skip them.
// A fragment parse keeps top-level text, so that stray text around the root is seen and refused.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_doctype | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;

bool whitespaceOnly(const char* s) {
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n') return false;
    return true;
}

// Whether a node takes a position among its parent's children.
bool counts(pugi::xml_node n) {
    switch (n.type()) {
    case pugi::node_element:
    case pugi::node_cdata:
        return true;
    case pugi::node_pcdata:
        return !whitespaceOnly(n.value());
    default:
        return false;
    }
}

// Starts with n itself, so callers pass the first candidate, not the node before it. A null node
// comes back null.
pugi::xml_node firstCounted(pugi::xml_node n) {
    while (n && !counts(n)) n = n.next_sibling();
    return n;
}

std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    // Without this return, a blank string would call substr with npos, which throws.
    if (b == std::string::npos) return {};
    // For " a b\n" the first kept index is 1 and the last is 3, so the length is 3 and "a b"
    // remains.
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Appends because pugixml may deliver one print in several chunks.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

} // namespace

// ---- XmlNode ----

pugi::xml_node_struct* XmlNode::get(const char* what) const {
    // what is the calling method's name, so the message reads, for example, "XmlNode::text of an
    // empty node".
    if (!valid()) fault(std::string("XmlNode::") + what + " of an empty node");
    return node_;
}

bool XmlNode::valid() const {
    // A default-made node has a null pointer; a node whose document is gone still has a non-null
    // one, so both tests are needed.
    return node_ && !doc_.expired();
}

std::string XmlNode::name() const {
    return pugi::xml_node(get("name")).name();
}

XmlNode XmlNode::firstChild() const {
    // After the last child the pugixml node is null and its internal object is nullptr, so the
    // result reads as invalid and ends a caller's loop.
    return {doc_, firstCounted(pugi::xml_node(get("firstChild")).first_child()).internal_object()};
}

XmlNode XmlNode::nextSibling() const {
    return {doc_, firstCounted(pugi::xml_node(get("nextSibling")).next_sibling()).internal_object()};
}

XmlNode XmlNode::child(int i) const {
    // get runs before i is looked at, so an invalid node faults even for a negative index.
    pugi::xml_node n = firstCounted(pugi::xml_node(get("child")).first_child());
    if (i < 0) return {};
    for (; n && i > 0; --i) n = firstCounted(n.next_sibling());
    return {doc_, n.internal_object()};
}

int XmlNode::childCount() const {
    int count = 0;
    // counts adds 1 or 0: text, an element and a comment give 2, which matches the positions child
    // accepts.
    for (pugi::xml_node n : pugi::xml_node(get("childCount")).children()) count += counts(n);
    return count;
}

std::string XmlNode::innerXml() const {
    pugi::xml_node node(get("innerXml"));
    StringWriter w;
    // An element shows only what is inside it; a text or CDATA node has no children, so it prints
    // itself.
    if (node.type() == pugi::node_element || node.type() == pugi::node_document) {
        for (pugi::xml_node n : node.children()) n.print(w, "", pugi::format_raw);
    } else {
        node.print(w, "", pugi::format_raw);
    }
    return w.out;
}

std::string XmlNode::text() const {
    pugi::xml_node node(get("text"));
    std::string out;
    auto take = [&out](pugi::xml_node n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    };
    // Covers a call on a text or CDATA node, whose content is its own value; an element adds
    // nothing here.
    take(node);
    // Iterative walk: a deep document must not exhaust the stack.
    for (pugi::xml_node n = node.first_child(); n;) {
        take(n);
        // Goes down first; at a leaf it climbs to the nearest ancestor with a next sibling, but
        // never past the start node, whose own siblings are not part of the result. With x, an
        // element holding y, then z, it collects "xyz".
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != node && !n.next_sibling()) n = n.parent();
        if (!n || n == node) break;
        n = n.next_sibling();
    }
    // Trimming once at the end keeps the whitespace between the collected pieces.
    return trimmed(out);
}

// ---- XmlDoc ----

XmlDoc::XmlDoc(std::shared_ptr<pugi::xml_document> doc) : doc_(std::move(doc)) {}
XmlDoc::~XmlDoc() = default;

std::optional<XmlDoc> XmlDoc::parse(std::string_view text, std::string* error) {
    // Tested before parsing, so oversized input never builds a tree; exactly 1048576 bytes still
    // pass.
    if (text.size() > kMaxBytes) {
        setError(error, "XML refused: " + std::to_string(text.size()) + " bytes is over the limit of " +
                            std::to_string(kMaxBytes));
        return std::nullopt;
    }
    // Later offsets count from after the mark; adding skipped makes them fit the caller's text, so
    // 10 is reported as 13.
    size_t skipped = 0;
    if (text.starts_with(kBom)) {
        text.remove_prefix(kBom.size());
        skipped = kBom.size();
    }
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result result =
        doc->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        setError(error, std::string("XML parse error at offset ") + std::to_string(result.offset + skipped) +
                            ": " + result.description());
        return std::nullopt;
    }
    // pugixml takes bytes that are not UTF-8 as they come; a feed from the network is refused
    // instead. A document in another encoding names it (declaration or byte order mark).
    if (result.encoding == pugi::encoding_utf8) {
        // load_buffer parses its own copy, so text still holds the bytes as they came and bad is
        // an offset into them.
        if (size_t bad = firstBadUtf8(text); bad != std::string_view::npos) {
            setError(error,
                     "XML parse error at offset " + std::to_string(bad + skipped) + ": not valid UTF-8");
            return std::nullopt;
        }
    }
    // pugixml stops at a NUL byte; in an 8-bit encoding it is never XML, so it must not end the
    // document early with whatever follows it unread.
    if (result.encoding == pugi::encoding_utf8 || result.encoding == pugi::encoding_latin1) {
        if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
            setError(error, "XML parse error at offset " + std::to_string(nul + skipped) + ": a NUL byte");
            return std::nullopt;
        }
    }
    int elements = 0;
    for (pugi::xml_node n : doc->children()) {
        switch (n.type()) {
        // Appears as a node only because kParseOptions includes parse_doctype; without that flag
        // pugixml would skip it and this refusal would not happen.
        case pugi::node_doctype:
            setError(error, "XML refused: a DOCTYPE is not allowed");
            return std::nullopt;
        case pugi::node_element:
            ++elements;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (!whitespaceOnly(n.value())) {
                setError(error, "XML parse error: text outside the root element");
                return std::nullopt;
            }
            break;
        default:
            break;
        }
    }
    // A fragment parse accepts any number of top-level elements, even none, so the count has to be
    // enforced here.
    if (elements != 1) {
        setError(error, elements == 0 ? "XML parse error: no root element"
                                      : "XML parse error: more than one root element");
        return std::nullopt;
    }
    return XmlDoc(std::move(doc));
}

XmlNode XmlDoc::root() const {
    // doc_ is null once this object has been moved from.
    if (!doc_) return {};
    return {doc_, doc_->document_element().internal_object()};
}

std::vector<XmlNode> XmlDoc::selectNodes(std::string_view xpath) const {
    std::vector<XmlNode> out;
    if (!doc_) return out;
    try {
        // A string_view need not end in a NUL, so it is copied into a string for c_str.
        pugi::xpath_query query(std::string(xpath).c_str());
        // An expression such as count(//item) is valid but yields a number, so it ends here.
        if (query.return_type() != pugi::xpath_type_node_set) {
            logLine("XmlDoc::selectNodes: \"" + clipped(xpath) + "\" does not select nodes");
            return out;
        }
        pugi::xpath_node_set set = query.evaluate_node_set(*doc_);
        // An XPath set is not necessarily in document order until it is sorted.
        set.sort();
        for (const pugi::xpath_node& n : set)
            if (n.node()) out.push_back({doc_, n.node().internal_object()});
    } catch (const pugi::xpath_exception& e) {
        logLine("XmlDoc::selectNodes: bad XPath \"" + clipped(xpath) + "\": " + e.what());
        // Drops anything collected before the throw, so a failed query never gives a partial list.
        out.clear();
    }
    return out;
}

} // namespace rt
