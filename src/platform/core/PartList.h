#pragma once
// A scene object's parts, in order. The first few live in the object itself and only more take
// a heap block: most objects have one to three, and a large scene then loads and ends without a
// heap block an object for them. Read like a vector; the object changes it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "platform/core/ScenePart.h"

namespace rt {

class PartList {
public:
    using Item = std::unique_ptr<ScenePart>;

    PartList() = default;
    PartList(const PartList&) = delete;
    PartList& operator=(const PartList&) = delete;
    ~PartList() {
        clear();
        if (data_ != inline_.items) ::operator delete(data_);
    }

    const Item* begin() const { return data_; }
    const Item* end() const { return data_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Item& operator[](size_t i) const { return data_[i]; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class World;
    static constexpr uint32_t kInline = 4;

    Item* begin() { return data_; }
    Item* end() { return data_ + size_; }
    void push_back(Item part) {
        if (size_ == capacity_) grow();
        new (data_ + size_) Item(std::move(part));
        ++size_;
    }
    // In order, first to last, as a vector's clear does.
    void clear() {
        for (uint32_t i = 0; i < size_; ++i) data_[i].~Item();
        size_ = 0;
    }
    template <class Pred> void eraseIf(Pred pred) {
        Item* kept = std::remove_if(begin(), end(), pred);
        while (end() != kept) {
            --size_;
            data_[size_].~Item();
        }
    }
    void grow() {
        const uint32_t capacity = capacity_ * 2;
        auto* bigger = static_cast<Item*>(::operator new(capacity * sizeof(Item)));
        for (uint32_t i = 0; i < size_; ++i) {
            new (bigger + i) Item(std::move(data_[i]));
            data_[i].~Item();
        }
        if (data_ != inline_.items) ::operator delete(data_);
        data_ = bigger;
        capacity_ = capacity;
    }

    Item* data_ = inline_.items;
    uint32_t size_ = 0;
    uint32_t capacity_ = kInline;
    // Raw room: an item is made there only when added.
    union Inline {
        Inline() {}
        ~Inline() {}
        Item items[kInline];
    } inline_;
};

} // namespace rt
