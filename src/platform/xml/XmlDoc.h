#pragma once
// XML documents read with pugixml: small, untrusted (downloaded feeds), queried by XPath.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace rt {

// A node of a document. Copyable; it refers into its document and reads as invalid once the
// document is gone, so it never dangles. Reading anything but valid() from an invalid node is a
// scene fault (rt::fault), the way a null node would be in the game's original code.
//
// Children by position (child, childCount, firstChild, nextSibling) are elements, text and CDATA;
// comments, processing instructions and whitespace-only text are skipped.
class XmlNode {
public:
    XmlNode() = default;

    bool valid() const;
    // The element's name; "" for text and CDATA nodes.
    std::string name() const;
    XmlNode firstChild() const;
    XmlNode nextSibling() const;
    // Invalid when i is outside [0, childCount()).
    XmlNode child(int i) const;
    int childCount() const;
    // The content as markup, children written raw with no indentation. Text is re-escaped, so
    // an "&amp;" in the source stays "&amp;"; CDATA stays CDATA.
    std::string innerXml() const;
    // All text below the node, entities decoded, trimmed at both ends.
    std::string text() const;

    friend bool operator==(const XmlNode& a, const XmlNode& b) {
        return a.valid() == b.valid() && (!a.valid() || a.node_ == b.node_);
    }

private:
    friend class XmlDoc;
    XmlNode(std::weak_ptr<const pugi::xml_document> doc, pugi::xml_node_struct* node)
        : doc_(std::move(doc)), node_(node) {}
    pugi::xml_node_struct* get(const char* what) const;

    std::weak_ptr<const pugi::xml_document> doc_;
    pugi::xml_node_struct* node_ = nullptr;
};

class XmlDoc {
public:
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    // Refused, with a message in *error: input over kMaxBytes, any DOCTYPE (no DTDs, so no
    // entities but the five predefined ones), malformed markup, anything but one root element.
    // A leading UTF-8 BOM is skipped; an encoding named in the declaration (e.g. ISO-8859-1)
    // is converted to UTF-8. Unknown entity references are kept as literal text, never expanded.
    static std::optional<XmlDoc> parse(std::string_view text, std::string* error = nullptr);

    XmlDoc(XmlDoc&&) noexcept = default;
    XmlDoc& operator=(XmlDoc&&) noexcept = default;
    ~XmlDoc();

    XmlNode root() const; // the document element
    // Nodes in document order. A bad expression, or one that is not a node set, logs a line and
    // gives nothing; attribute results are skipped.
    std::vector<XmlNode> selectNodes(std::string_view xpath) const;

private:
    explicit XmlDoc(std::shared_ptr<pugi::xml_document> doc);
    std::shared_ptr<pugi::xml_document> doc_;
};

} // namespace rt
