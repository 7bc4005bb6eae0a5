/*
 * Connects the probes' static trace to a vector owned by the fixture for the length of one test.
 * Tests build labelled probes, run frames and compare the entries.
 */
#pragma once
// A fixture whose probes write their hooks into one trace.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Probe.h"
#include "support/SceneFixture.h"

namespace rt::test {

using Trace = std::vector<std::string>;

struct Traced : ::testing::Test {
    Trace trace;
    SceneFixture f;
    Traced() { Probe::trace = &trace; }
    ~Traced() override { Probe::trace = nullptr; }
    Probe& probe(const std::string& label, SceneObject* parent = nullptr) {
        auto p = f.object(label, parent).with<Probe>();
        p->label = label;
        return *p;
    }
    // Hands over the entries so far and leaves the trace empty, so the next check sees only what
    // came later.
    Trace take() { return std::exchange(trace, {}); }
};

} // namespace rt::test
