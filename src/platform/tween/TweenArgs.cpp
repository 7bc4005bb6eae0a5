/*
 * Keeps a request's entries in a small vector searched from the front. set() lowers each new key
 * and replaces on a match, so stored keys are unique and lower case, which lookup and comparison
 * both rely on.
 */
#include "platform/tween/TweenArgs.h"

#include <algorithm>

namespace rt {

namespace {
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Only the second key is folded; the first must already be lower case.
bool sameKey(std::string_view lowerKey, std::string_view key) {
    return lowerKey.size() == key.size() &&
           std::equal(key.begin(), key.end(), lowerKey.begin(), [](char k, char l) { return lower(k) == l; });
}
} // namespace

TweenArgs::TweenArgs(std::initializer_list<Init> entries) {
    for (const Init& e : entries) set(e.key, e.value);
}

TweenArgs& TweenArgs::set(std::string_view key, TweenValue value) {
    for (Entry& e : entries_)
        if (sameKey(e.key, key)) {
            e.value = std::move(value);
            return *this;
        }
    std::string k(key);
    std::transform(k.begin(), k.end(), k.begin(), lower);
    entries_.push_back({std::move(k), std::move(value)});
    return *this;
}

const TweenValue* TweenArgs::find(std::string_view key) const {
    for (const Entry& e : entries_)
        if (sameKey(e.key, key)) return &e.value;
    return nullptr;
}

bool operator==(const TweenArgs& a, const TweenArgs& b) {
    // With equal sizes and unique keys, finding each entry of a in b is enough to prove equality.
    if (a.entries_.size() != b.entries_.size()) return false;
    for (const TweenArgs::Entry& e : a.entries_) {
        const TweenValue* other = b.find(e.key);
        if (!other || !(*other == e.value)) return false;
    }
    return true;
}

} // namespace rt
