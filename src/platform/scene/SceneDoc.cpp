#include "platform/scene/SceneDoc.h"

#include <algorithm>

#include "platform/core/Limits.h"
#include "platform/reflect/FieldCodec.h"

namespace rt {

// The library's parser calls it value by value; a container's members wait on one stack until
// it closes, then move next to each other.
struct SceneDocReader {
    using Kind = SceneDoc::Kind;
    using Node = SceneDoc::Node;
    using Member = SceneDoc::Member;

    SceneDocReader(SceneDoc& d, std::string_view t) : doc(d), text(t) {}

    bool null() { return add(Node{}); }
    bool boolean(bool on) {
        Node n;
        n.kind = Kind::Bool;
        n.flag = on;
        return add(n);
    }
    bool number_integer(int64_t v) {
        Node n;
        n.kind = Kind::Integer;
        n.setNumber(v);
        return add(n);
    }
    bool number_unsigned(uint64_t v) {
        Node n;
        n.kind = Kind::Unsigned;
        n.setNumber(v);
        return add(n);
    }
    bool number_float(double v, const std::string&) {
        Node n;
        n.kind = Kind::Float;
        n.setNumber(v);
        return add(n);
    }
    bool string(std::string& s) {
        Node n;
        n.kind = Kind::String;
        n.setRange(keep(s), static_cast<uint32_t>(s.size()));
        return add(n);
    }
    bool binary(nlohmann::json::binary_t&) { return null(); } // JSON text holds none
    bool start_object(size_t) { return start(Kind::Object); }
    bool key(std::string& k) {
        keyAt = keep(k);
        keySize = static_cast<uint32_t>(k.size());
        return true;
    }
    bool end_object() { return close(true); }
    bool start_array(size_t) { return start(Kind::Array); }
    bool end_array() { return close(false); }
    // Nesting too deep is the fault reported first, as though the whole text had been checked
    // for it before parsing.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
        if (auto deep = jsonTooDeep(text)) throw LoadError(*deep);
        throw LoadError(clipped(e.what()));
    }
    [[noreturn]] void tooDeep() const {
        auto deep = jsonTooDeep(text); // the message with its line
        throw LoadError(deep ? *deep : "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }

    uint32_t keep(const std::string& s) {
        auto at = static_cast<uint32_t>(doc.chars_.size());
        doc.chars_.append(s);
        return at;
    }
    bool add(const Node& n) {
        auto index = static_cast<uint32_t>(doc.nodes_.size());
        doc.nodes_.push_back(n);
        if (!open.empty()) pending.push_back({keyAt, keySize, index});
        return true;
    }
    bool start(Kind kind) {
        Node n;
        n.kind = kind;
        add(n);
        open.push_back({static_cast<uint32_t>(doc.nodes_.size() - 1), static_cast<uint32_t>(pending.size())});
        if (open.size() > static_cast<size_t>(kMaxJsonDepth)) tooDeep();
        return true;
    }
    std::string_view keyOf(const Member& m) const { return doc.chars(m.keyAt, m.keySize); }
    // An object's members by key, each key once: the last of a repeated key wins.
    bool close(bool object) {
        const Open o = open.back();
        open.pop_back();
        auto from = pending.begin() + o.pendingFrom, end = pending.end();
        if (object) {
            auto before = [&](const Member& a, const Member& b) { return keyOf(a) < keyOf(b); };
            // Stable, so that of a repeated key the last stays last. Most objects hold a few
            // keys (sorted in place, no buffer); an outside file's object of many keys still
            // sorts in n log n.
            if (end - from <= 16) {
                for (auto i = from; i != end; ++i)
                    for (auto j = i; j != from && before(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
            } else {
                std::stable_sort(from, end, before);
            }
            auto last = from;
            for (auto i = from; i != end; ++i) {
                if (i + 1 != end && keyOf(*i) == keyOf(*(i + 1))) continue;
                *last++ = *i;
            }
            end = last;
        }
        Node& n = doc.nodes_[o.node];
        n.setRange(static_cast<uint32_t>(doc.members_.size()), static_cast<uint32_t>(end - from));
        doc.members_.insert(doc.members_.end(), from, end);
        pending.resize(o.pendingFrom);
        return true;
    }

    struct Open {
        uint32_t node, pendingFrom;
    };
    SceneDoc& doc;
    std::string_view text;
    std::vector<Open> open;
    std::vector<Member> pending;
    uint32_t keyAt = 0, keySize = 0;
};

SceneDoc::SceneDoc(std::string_view text) {
    // About one value in every ten bytes of scene text.
    nodes_.reserve(text.size() / 8 + 1);
    members_.reserve(text.size() / 8 + 1);
    SceneDocReader reader(*this, text);
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &reader);
}

nlohmann::json SceneDoc::toJson(uint32_t index) const {
    const Node& n = nodes_[index];
    switch (n.kind) {
    case Kind::Null:
        return nullptr;
    case Kind::Bool:
        return n.flag;
    case Kind::Integer:
        return n.number<int64_t>();
    case Kind::Unsigned:
        return n.number<uint64_t>();
    case Kind::Float:
        return n.number<double>();
    case Kind::String:
        return std::string(chars(n.first(), n.count()));
    case Kind::Array: {
        nlohmann::json out = nlohmann::json::array();
        for (uint32_t i = 0; i < n.count(); ++i) out.push_back(toJson(members_[n.first() + i].node));
        return out;
    }
    case Kind::Object: {
        nlohmann::json out = nlohmann::json::object();
        for (uint32_t i = 0; i < n.count(); ++i) {
            const Member& m = members_[n.first() + i];
            out.emplace(std::string(chars(m.keyAt, m.keySize)), toJson(m.node));
        }
        return out;
    }
    }
    return nullptr;
}

std::optional<SceneDoc::Value> SceneDoc::Value::find(std::string_view key) const {
    if (!is_object()) return std::nullopt;
    const Node& n = doc_->nodes_[node_];
    auto begin = doc_->members_.begin() + n.first(), end = begin + n.count();
    auto it = std::lower_bound(begin, end, key, [&](const Member& m, std::string_view k) {
        return doc_->chars(m.keyAt, m.keySize) < k;
    });
    if (it == end || doc_->chars(it->keyAt, it->keySize) != key) return std::nullopt;
    return Value(*doc_, it->node);
}

} // namespace rt
