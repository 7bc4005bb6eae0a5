/*
 * Setters store into the same members that describe registers by name, so both routes write one
 * copy; no write fires a signal.
 */
#pragma once
// A UI label. Headless: the text is kept, not drawn.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class UiText : public ScenePart {
public:
    // The reference points into the label, so a later setText changes what it reads.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    static void describe(Schema& s);

private:
    std::string text_;
    Color color_;
    bool raycastTarget_ = true;
};

} // namespace rt
