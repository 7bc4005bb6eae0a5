/*
 * Holds an image's clamped fill and alpha, and runs a cross-fade that animate advances each frame
 * until the target is reached.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

float UiImage::fillAmount() const {
    return clamp01(fillAmount_);
}

void UiImage::setFillAmount(float amount) {
    fillAmount_ = clamp01(amount);
}

void UiImage::setRendererAlpha(float a) {
    rendererAlpha_ = clamp01(a);
    fade_.reset();
}

void UiImage::crossFadeAlpha(float to, float seconds) {
    // Negative times count as zero. A zero duration is set at once, so animate does not divide by
    // it.
    int64_t duration = secondsToNs(std::max(0.f, seconds));
    if (duration == 0) {
        setRendererAlpha(to);
        return;
    }
    uint64_t frame = World::exists() ? World::current().frame() : 0;
    // Starts from the alpha reached so far, so replacing a running fade causes no jump.
    fade_ = Fade{rendererAlpha_, clamp01(to), duration, 0, frame};
}

void UiImage::animate(const FrameTime& time) {
    // The frame that started the fade has had no time yet.
    if (!fade_ || time.frame == fade_->startFrame) return;
    fade_->elapsedNs += time.realDeltaNs;
    // The last step lands exactly on the target, even when the frame overshoots.
    if (fade_->elapsedNs >= fade_->durationNs) {
        rendererAlpha_ = fade_->to;
        fade_.reset();
        return;
    }
    // Fading from 1 to 0 over 2 s, after 0.5 s t is 0.25 and the alpha 0.75.
    float t = static_cast<float>(static_cast<double>(fade_->elapsedNs) / fade_->durationNs);
    rendererAlpha_ = lerp(fade_->from, fade_->to, t);
}

void UiImage::describe(Schema& s) {
    s.field("sprite", &UiImage::sprite_)
        .field("color", &UiImage::color_)
        .field("raycastTarget", &UiImage::raycastTarget_)
        .field("fillAmount", &UiImage::fillAmount_)
        .field("fillMethod", &UiImage::fillMethod_);
}

} // namespace rt
