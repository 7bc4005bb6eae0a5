/*
 * Turns the active objects into textured quads and rasterizes them over a background colour.
 * compose sets up the world-to-screen transform and the layer list, then collect visits each
 * active object and appends to items_ and masks_, using both. The items are sorted into drawing
 * order, the mask buffer is filled if some item needs it, and the quads are drawn back to front.
 * The lists are members cleared on each call, so one compositor handles one compose at a time.
 */
#include "platform/screen/Compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/World.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace rt {

static_assert(std::endian::native == std::endian::little, "pixels are packed with R in the lowest byte");

namespace {

// What a UI image without a sprite stretches over its rectangle.
const uint32_t kWhitePixel = 0xFFFFFFFFu;
const TexelRun kWhiteRun{0, 1, TexelRun::Opaque};
const uint32_t kWhiteRowRuns[] = {0, 1};
const Texels kWhite{&kWhitePixel, 1, 1, &kWhiteRun, kWhiteRowRuns};

// Clamps and rounds each channel and ignores the colour's own alpha: (1, 0.5, 0) gives 0xFF0080FF.
uint32_t packOpaque(Color c) {
    auto q = [](float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255.f)); };
    return q(c.r) | q(c.g) << 8 | q(c.b) << 16 | 0xFF000000u;
}

// Texel space of the sprite to the object's local plane, around the pivot. The texels stretch
// over the sprite's pixel rect: a plain rectangle is one texel, drawn as a fill.
DrawQuad spriteQuad(const SpriteAsset& s, bool flipX, bool flipY, const Affine2& toScreen) {
    DrawQuad q;
    q.texels = s.texels();
    const float w = static_cast<float>(s.pixelWidth()), h = static_cast<float>(s.pixelHeight());
    const float fx = (flipX ? -1.f : 1.f) / s.pixelsPerUnit(), fy = (flipY ? -1.f : 1.f) / s.pixelsPerUnit();
    const float su = w / static_cast<float>(q.texels.width), sv = h / static_cast<float>(q.texels.height);
    // Texel rows run down while local y runs up, hence the negative y scale and an offset that
    // puts row 0 at the top edge. A 100 by 50 sprite at 100 pixels per unit with a centred pivot
    // spans x from -0.5 to 0.5, and y from 0.25 at row 0 to -0.25 at row 50. A flip changes the
    // sign of both scale and offset, so it mirrors around the pivot.
    Affine2 local{fx * su, 0, 0, -fy * sv, -s.pivot().x * w * fx, (1 - s.pivot().y) * h * fy};
    q.toScreen = toScreen.after(local);
    q.u1 = static_cast<float>(q.texels.width);
    q.v1 = static_cast<float>(q.texels.height);
    return q;
}

// The image's texture (or one white texel) stretched over its rectangle, cut by the fill.
DrawQuad imageQuad(const UiImage& image, const LocalRect& r, const Affine2& toScreen) {
    DrawQuad q;
    q.texels = image.sprite() ? image.sprite()->texels() : kWhite;
    const float w = static_cast<float>(q.texels.width), h = static_cast<float>(q.texels.height);
    Affine2 local{r.w / w, 0, 0, -r.h / h, r.x, r.y + r.h};
    q.toScreen = toScreen.after(local);
    q.u1 = w;
    q.v1 = h;
    // The fill narrows the texel range but not the transform, so the picture is cut and not
    // squeezed. At 0.25 of an 80-texel side, a horizontal fill keeps columns 0 to 20 from the
    // left, and a vertical fill keeps rows 60 to 80, the bottom quarter.
    if (image.fillMethod() == FillMethod::Horizontal) q.u1 = w * image.fillAmount();
    if (image.fillMethod() == FillMethod::Vertical) q.v0 = h * (1 - image.fillAmount());
    return q;
}

} // namespace

// An unknown name takes the rank of "Default", and if that is not listed either, rank 0, the same
// as the first layer.
int Compositor::rank(const std::string& layer) const {
    auto at = [this](const std::string& name) {
        auto it = std::find(layers_->begin(), layers_->end(), name);
        return it == layers_->end() ? -1 : static_cast<int>(it - layers_->begin());
    };
    int r = at(layer);
    if (r < 0) r = at("Default");
    return std::max(r, 0);
}

// One object can add several items, all with the same tree index; the stable sort in compose then
// keeps them in part order.
void Compositor::collect(SceneObject& object, size_t treeIndex) {
    const Affine2 toScreen = worldToScreen_.after(Affine2::ofObject(object));
    for (auto& part : object.parts()) {
        if (part->dying() || !part->enabled()) continue;
        ScenePart* p = part.get();
        if (auto* view = dynamic_cast<SpriteView*>(p); view && view->sprite()) {
            DrawQuad q = spriteQuad(*view->sprite(), view->flipX(), view->flipY(), toScreen);
            q.tint = view->color();
            q.mask = view->maskInteraction();
            items_.push_back({rank(view->sortingLayer()), view->sortingOrder(), treeIndex, q});
        } else if (auto* image = dynamic_cast<UiImage*>(p)) {
            UiRect* rect = object.getPart<UiRect>();
            if (!rect) continue;
            float alpha = image->rendererAlpha() * UiGroup::effectOn(object).alpha;
            if (alpha <= 0) continue;
            DrawQuad q = imageQuad(*image, rect->rect(), toScreen);
            Color c = image->color();
            // Only the colour's own alpha is clamped, before the renderer and group alpha scale
            // it.
            q.tint = {c.r, c.g, c.b, clamp01(c.a) * alpha};
            const UiCanvas* canvas = object.getPartInParent<UiCanvas>();
            items_.push_back({rank(canvas ? canvas->sortingLayer() : "Default"),
                              canvas ? canvas->sortingOrder() : 0, treeIndex, q});
        } else if (auto* maskShape = dynamic_cast<MaskShape*>(p); maskShape && maskShape->sprite()) {
            masks_.emplace_back(spriteQuad(*maskShape->sprite(), false, false, toScreen),
                                maskShape->alphaCutoff());
        }
    }
}

void Compositor::compose(World& runtime, const ScreenView& view, const std::vector<std::string>& layers,
                         Color background, std::vector<uint32_t>& pixels) {
    const int w = std::max(view.width, 1), h = std::max(view.height, 1);
    pixels.assign(static_cast<size_t>(w) * h, packOpaque(background));
    // Pixels per world unit: a height of 1920 with a half height of 5 gives 192. A size of zero or
    // less gives 0, which collapses everything onto the screen centre.
    const float k = view.orthographicSize > 0 ? h / (2 * view.orthographicSize) : 0.f;
    // Maps the view centre to the middle of the screen and turns y downwards. At 1080 by 1920 with
    // k = 192 and centre (1, 2), the offsets are 348 and 1344, so that point lands on (540, 960).
    worldToScreen_ = {k, 0, 0, -k, w / 2.f - view.centre.x * k, h / 2.f + view.centre.y * k};
    // Borrowed from the caller for rank to read during collect; it is not used once the visit is
    // over.
    layers_ = &layers;
    items_.clear();
    masks_.clear();
    size_t treeIndex = 0;
    runtime.visitActive([&](SceneObject& o) {
        collect(o, treeIndex++);
        return true;
    });
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.treeIndex < b.treeIndex;
    });
    Surface surface{w, h, pixels.data(), nullptr};
    bool masked = std::any_of(items_.begin(), items_.end(),
                              [](const Item& i) { return i.quad.mask != MaskInteraction::None; });
    // Without an item that reacts to masks the surface keeps a null mask and the fill is skipped.
    // Otherwise all mask shapes go into one buffer of a byte per pixel, whatever their layer.
    if (masked) {
        mask_.assign(pixels.size(), 0);
        for (const auto& [quad, cutoff] : masks_) drawMask(w, h, mask_.data(), quad, cutoff);
        surface.mask = mask_.data();
    }
    for (const Item& item : items_) drawQuad(surface, item.quad);
}

} // namespace rt
