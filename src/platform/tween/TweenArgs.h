#pragma once
// A tween request: values by key. Keys ignore ASCII case; setting a key again replaces its value.
//   tweenMove(obj, {{"position", Vec3{1, 2, 0}}, {"time", 0.5}, {"easeType", EaseCurve::linear}});
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/TweenValue.h"

namespace rt {

class TweenArgs {
public:
    struct Entry {
        std::string key; // lower case
        TweenValue value;
    };
    struct Init {
        std::string_view key;
        TweenValue value;
    };

    TweenArgs() = default;
    TweenArgs(std::initializer_list<Init> entries);

    TweenArgs& set(std::string_view key, TweenValue value);
    // The value of a key, in any case; null when absent.
    const TweenValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const std::vector<Entry>& entries() const { return entries_; }

    // The same keys with equal values, in any order.
    friend bool operator==(const TweenArgs& a, const TweenArgs& b);

private:
    std::vector<Entry> entries_;
};

} // namespace rt
