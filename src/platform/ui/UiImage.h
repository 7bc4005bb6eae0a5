#pragma once
// A UI picture filling its object's UiRect: a sprite, or a plain rectangle of its colour.
// The colour is stored as written and clamped when drawn. The renderer alpha is a second,
// clamped factor that cross-fades on real time.
#include <optional>

#include "platform/anim/Animated.h"
#include "platform/core/ScenePart.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/ui/FillMethod.h"

namespace rt {

class Schema;

class UiImage : public ScenePart, public Animated {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Clamped to [0, 1].
    float fillAmount() const;
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }

    // Clamped to [0, 1]. Setting it ends a running cross-fade.
    float rendererAlpha() const { return rendererAlpha_; }
    void setRendererAlpha(float a);
    // Moves the renderer alpha linearly to `to` over `seconds` of real time, from the next
    // frame's animate phase on, while the object is active. A new fade replaces the old.
    void crossFadeAlpha(float to, float seconds);
    bool fading() const { return fade_.has_value(); }

    AnimateStage animateStage() const override { return AnimateStage::Fades; }
    void animate(const FrameTime& time) override;

    static void describe(Schema& s);

private:
    struct Fade {
        float from, to;
        int64_t durationNs, elapsedNs;
        uint64_t startFrame;
    };

    SpritePtr sprite_;
    Color color_;
    bool raycastTarget_ = true;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::None;
    float rendererAlpha_ = 1;
    std::optional<Fade> fade_;
};

} // namespace rt
