#pragma once
// A contact table: rows that turn an overlap of the carrier's hit area into a call of the
// scene controller. A row matches the carrier's own name (or, where the row says so, its tag) and
// the other object's tag or name; every matching row fires, in table order.
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace game {

enum class ContactPhase { begin, stay, end };
enum class MatchBy { tag, name };

template <class Ctrl> class ContactTable {
public:
    using Handler = void (*)(Ctrl& ctrl, rt::SceneObject& own, rt::SceneObject& other);
    // Runs before a matching row's handler (the level's hint hand hides itself).
    using BeforeFire = void (*)(Ctrl& ctrl);

    struct Row {
        ContactPhase phase;
        std::string own;
        MatchBy by;
        std::string value;
        Handler handler;
        MatchBy ownBy = MatchBy::name;
    };

    ContactTable(std::vector<Row> rows, BeforeFire beforeFire = nullptr)
        : rows_(std::move(rows)), beforeFire_(beforeFire) {}

    bool matchesAny(ContactPhase phase, const rt::SceneObject& own, const rt::SceneObject& other) const {
        for (const Row& row : rows_)
            if (matches(row, phase, own, other)) return true;
        return false;
    }

    void dispatch(Ctrl& ctrl, ContactPhase phase, rt::SceneObject& own, rt::SceneObject& other) const {
        for (const Row& row : rows_) {
            if (!matches(row, phase, own, other)) continue;
            if (beforeFire_) beforeFire_(ctrl);
            row.handler(ctrl, own, other);
        }
    }

private:
    static bool matches(const Row& row, ContactPhase phase, const rt::SceneObject& own,
                        const rt::SceneObject& other) {
        return row.phase == phase && is(own, row.ownBy, row.own) && is(other, row.by, row.value);
    }

    static bool is(const rt::SceneObject& object, MatchBy by, const std::string& value) {
        return by == MatchBy::tag ? object.compareTag(value) : object.name == value;
    }

    std::vector<Row> rows_;
    BeforeFire beforeFire_;
};

} // namespace game
