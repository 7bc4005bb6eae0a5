#pragma once
// A scene file's JSON in a few flat arrays: one node per value, strings in one buffer. A large
// scene parses without a heap block per value. An object's members are sorted by key, the last
// of a repeated key kept, as the JSON library's own document holds them; a value that a field
// reader takes is handed over as a library document of its own.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

class SceneDoc {
public:
    // Throws LoadError with the library's message on text that is not JSON, and on text nested
    // deeper than the data limit (Limits.h).
    explicit SceneDoc(std::string_view text);

    class Value;
    Value root() const;

private:
    friend class Value;
    friend struct SceneDocReader;
    enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };
    // Twelve bytes: a number's eight stand where a string or container keeps its range (a
    // string's bytes in chars_, a container's members in members_).
    struct Node {
        uint32_t word[2] = {0, 0};
        Kind kind = Kind::Null;
        bool flag = false;
        uint32_t first() const { return word[0]; }
        uint32_t count() const { return word[1]; }
        void setRange(uint32_t first, uint32_t count) { word[0] = first, word[1] = count; }
        template <class T> T number() const {
            T v;
            std::memcpy(&v, word, sizeof v);
            return v;
        }
        template <class T> void setNumber(T v) {
            static_assert(sizeof v == sizeof word);
            std::memcpy(word, &v, sizeof v);
        }
    };
    struct Member {
        uint32_t keyAt, keySize; // in chars_; unused in arrays
        uint32_t node;
    };
    nlohmann::json toJson(uint32_t node) const;
    std::string_view chars(uint32_t at, uint32_t size) const { return {chars_.data() + at, size}; }

    std::vector<Node> nodes_;
    std::vector<Member> members_;
    std::string chars_;
};

// A value of the document, read as the JSON library's values read.
class SceneDoc::Value {
public:
    Value(const SceneDoc& doc, uint32_t node) : doc_(&doc), node_(node) {}

    bool is_object() const { return kind() == Kind::Object; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_boolean() const { return kind() == Kind::Bool; }
    bool is_number() const {
        return kind() == Kind::Integer || kind() == Kind::Unsigned || kind() == Kind::Float;
    }
    bool boolean() const { return doc_->nodes_[node_].flag; }
    // Of a string.
    std::string_view text() const {
        return doc_->chars(doc_->nodes_[node_].first(), doc_->nodes_[node_].count());
    }

    // Of an array or object: the members in order (an object's by key).
    size_t size() const { return doc_->nodes_[node_].count(); }
    Value operator[](size_t i) const { return {*doc_, member(i).node}; }
    std::string_view key(size_t i) const { return doc_->chars(member(i).keyAt, member(i).keySize); }
    // An object's member by key; nothing for a missing key or a value that is no object.
    std::optional<Value> find(std::string_view key) const;

    nlohmann::json json() const { return doc_->toJson(node_); }

private:
    Kind kind() const { return doc_->nodes_[node_].kind; }
    const Member& member(size_t i) const { return doc_->members_[doc_->nodes_[node_].first() + i]; }
    const SceneDoc* doc_;
    uint32_t node_;
};

inline SceneDoc::Value SceneDoc::root() const {
    return {*this, 0};
}

} // namespace rt
