/*
 * Draws textured quads into a pixel buffer, or marks their coverage in a byte mask. Both entry
 * points go through forEachSpan, which inverts the quad's map and finds, row by row, the pixels
 * whose centres fall in the drawn texel rectangle; forEachTexel then steps along such a span.
 * drawQuad picks a template instance by tint and mask mode up front, so the inner loops carry no
 * such tests. Masked pixels are blended one at a time by over, unmasked stretches by blendRow with
 * the same rounding. The mask buffer has to be filled before the quads that read it are drawn.
 */
#include "platform/draw/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

void findTexelRuns(const uint32_t* pixels, int width, int height, std::vector<TexelRun>& runs,
                   std::vector<uint32_t>& rowRuns) {
    auto kindOf = [](uint32_t t) {
        uint32_t a = t >> 24;
        return a == 0 ? TexelRun::Clear : (a == 255 ? TexelRun::Opaque : TexelRun::Mixed);
    };
    runs.clear();
    // The leading 0 gives rowRuns height + 1 entries, so the last row has an end offset like the
    // others.
    rowRuns.assign(1, 0);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * width;
        for (int x = 0; x < width;) {
            const TexelRun::Kind kind = kindOf(row[x]);
            int end = x + 1;
            while (end < width && kindOf(row[end]) == kind) ++end;
            // Run ends are stored in 16 bits, so width must not exceed 65535.
            runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end), kind});
            x = end;
        }
        rowRuns.push_back(static_cast<uint32_t>(runs.size()));
    }
}

namespace {

// src over dst, src premultiplied; two channels a multiply, rounded division by 255.
inline uint32_t over(uint32_t dst, uint32_t src) {
    uint32_t keep = 255 - (src >> 24);
    // Red and blue sit 16 bits apart, so each product has room and cannot spill into the other;
    // 0x80 in each half is the rounding term.
    uint32_t rb = (dst & 0x00FF00FFu) * keep + 0x00800080u;
    // Adding the high byte back turns a division by 256 into one by 255. For a channel of 200 and
    // keep 127: 25400 + 128 = 25528, plus 99 is 25627, and the shift gives 100.
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
    // Alpha and green were shifted down for the multiply; their results already lie in the high
    // bytes, so masking puts them in place without a shift.
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    // A plain sum is enough because src is premultiplied: no channel exceeds its alpha, so none
    // carries into its neighbour.
    return src + rb + ag;
}

// Multipliers in 1/256: 256 keeps a channel as it is.
struct Tint {
    uint32_t r, g, b, a;
    bool identity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
    uint32_t apply(uint32_t t) const {
        // A multiplier of 256 returns the channel exactly, as (255 * 256 + 128) >> 8 = 255, while
        // 128 turns 200 into 100.
        return ((t & 0xFF) * r + 128) >> 8 | (((t >> 8 & 0xFF) * g + 128) >> 8) << 8 |
               (((t >> 16 & 0xFF) * b + 128) >> 8) << 16 | (((t >> 24) * a + 128) >> 8) << 24;
    }
};

Tint tintOf(Color c) {
    auto q = [](float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 256.f)); };
    float a = clamp01(c.a);
    // Colour is multiplied by alpha because the texels are premultiplied: white at half alpha
    // gives 128 in all four multipliers.
    return {q(c.r * a), q(c.g * a), q(c.b * a), q(a)};
}

// dst[i] := tint(src[i]) over dst[i], for n pixels; four at a time where SSE2 is there.
template <bool Tinted> void blendRow(uint32_t* dst, const uint32_t* src, int n, const Tint& tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i tints =
        _mm_setr_epi16(static_cast<short>(tint.r), static_cast<short>(tint.g), static_cast<short>(tint.b),
                       static_cast<short>(tint.a), static_cast<short>(tint.r), static_cast<short>(tint.g),
                       static_cast<short>(tint.b), static_cast<short>(tint.a));
    // Two pixels in 16-bit lanes: x * y / 255 rounded, or x * y / 256 for the tint.
    auto blendPair = [&](__m128i d, __m128i s) {
        // The largest value, 255 * 256 + 128 = 65408, still fits an unsigned 16-bit lane, which is
        // why the shift must be the logical one.
        if constexpr (Tinted) s = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, tints), half), 8);
        // Copies each pixel's alpha lane over its four lanes, so that one subtraction yields the
        // factor for every channel.
        __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), half);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(s, t);
    };
    // Loads and stores are unaligned, since a span may begin at any pixel.
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = blendPair(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
        __m128i hi = blendPair(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    // Finishes the last 0 to 3 pixels, or the whole row where SSE2 is absent.
    for (; i < n; ++i) dst[i] = over(dst[i], Tinted ? tint.apply(src[i]) : src[i]);
}

// One row's run of pixels inside the quad: x in [x0, x1), texel coordinates at x0's centre
// and their steps per pixel.
struct Span {
    int y, x0, x1;
    float u, v, du, dv;
};

// Narrows the pixel-centre interval [lo, hi) to where loT <= t0 + slope * px < hiT.
bool clipInterval(float t0, float slope, float loT, float hiT, float& lo, float& hi) {
    // With almost no slope the coordinate is constant along the row, so the row is wholly in or
    // out, and dividing by the slope is avoided.
    if (std::fabs(slope) < 1e-12f) return t0 >= loT && t0 < hiT;
    float a = (loT - t0) / slope, b = (hiT - t0) / slope;
    // A negative slope, as in a mirrored quad, swaps the two crossings; min and max put them back
    // in order.
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
    return lo < hi;
}

// Calls row once for each screen row with at least one covered pixel. Spans are already clipped to
// the screen, so callers may index their buffers without further checks. An empty texel rectangle
// or a singular map yields no spans.
template <class F> void forEachSpan(int width, int height, const DrawQuad& q, F&& row) {
    if (q.u1 <= q.u0 || q.v1 <= q.v0 || q.toScreen.determinant() == 0) return;
    const Affine2 inv = q.toScreen.inverse();
    Vec2 corners[4] = {q.toScreen.apply({q.u0, q.v0}), q.toScreen.apply({q.u1, q.v0}),
                       q.toScreen.apply({q.u0, q.v1}), q.toScreen.apply({q.u1, q.v1})};
    // The corners bound the quad's rows, whatever its rotation; fully offscreen quads leave y0 >=
    // y1 and the loop does not run.
    float minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(height, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        // Texel coordinates where this row's centre line meets x = 0; moving one pixel right adds
        // inv.a and inv.b.
        const float uRow = inv.c * py + inv.tx, vRow = inv.d * py + inv.ty;
        float lo = 0.5f, hi = width + 0.5f;
        if (!clipInterval(uRow, inv.a, q.u0, q.u1, lo, hi) || !clipInterval(vRow, inv.b, q.v0, q.v1, lo, hi))
            continue;
        // Turns centre positions into indexes. For lo = 2.2 the first pixel is 2, with its centre
        // at 2.5; for hi = 5.5 the end is 5, since a centre exactly on hi is excluded. Quads that
        // share an edge therefore do not both draw a pixel there.
        int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        int x1 = std::min(width, static_cast<int>(std::ceil(hi - 0.5f)));
        if (x0 >= x1) continue;
        const float px = x0 + 0.5f;
        row(Span{y, x0, x1, uRow + inv.a * px, vRow + inv.b * px, inv.a, inv.b});
    }
}

// The texels of the drawn part, by index.
struct TexelBox {
    int uLo, uHi, vLo, vHi; // inclusive
    // A partly covered texel counts: u1 = 3.5 makes 3 the last index, while u1 = 3 makes it 2.
    explicit TexelBox(const DrawQuad& q)
        : uLo(static_cast<int>(std::floor(q.u0))), uHi(static_cast<int>(std::ceil(q.u1)) - 1),
          vLo(static_cast<int>(std::floor(q.v0))), vHi(static_cast<int>(std::ceil(q.v1)) - 1) {}
    static int clamp(int64_t i, int lo, int hi) { return i < lo ? lo : (i > hi ? hi : static_cast<int>(i)); }
};

// Calls put(x, texel) along the span, stepping texel coordinates in 16.16 fixed point. Indexes
// are clamped only when an end of the span falls outside the box (rounding at the edges).
template <class Put> void forEachTexel(const Span& span, const DrawQuad& q, const TexelBox& box, Put&& put) {
    constexpr float kOne = 65536.f;
    int64_t u = std::llround(span.u * kOne), v = std::llround(span.v * kOne);
    const int64_t du = std::llround(span.du * kOne), dv = std::llround(span.dv * kOne);
    // Steps from the first pixel to the last; a span has at least one pixel, so this is never
    // negative.
    const int64_t last = span.x1 - span.x0 - 1;
    auto inside = [](int64_t t, int lo, int hi) { return (t >> 16) >= lo && (t >> 16) <= hi; };
    // Coordinates change linearly, so if both ends lie in the box everything between them does
    // too, and the loop can index directly.
    const bool safe = inside(u, box.uLo, box.uHi) && inside(u + du * last, box.uLo, box.uHi) &&
                      inside(v, box.vLo, box.vHi) && inside(v + dv * last, box.vLo, box.vHi);
    const uint32_t* pixels = q.texels.pixels;
    const size_t w = static_cast<size_t>(q.texels.width);
    if (safe) {
        for (int x = span.x0; x < span.x1; ++x, u += du, v += dv)
            put(x, pixels[static_cast<size_t>(v >> 16) * w + static_cast<size_t>(u >> 16)]);
        return;
    }
    for (int x = span.x0; x < span.x1; ++x, u += du, v += dv)
        put(x, pixels[static_cast<size_t>(TexelBox::clamp(v >> 16, box.vLo, box.vHi)) * w +
                      static_cast<size_t>(TexelBox::clamp(u >> 16, box.uLo, box.uHi))]);
}

// A mask decides pixel by pixel; without one, whole stretches blend at once.
template <bool Tinted, MaskInteraction M> void drawSpans(Surface& s, const DrawQuad& q, const Tint& tint) {
    const TexelBox box(q);
    const Texels& tx = q.texels;
    forEachSpan(s.width, s.height, q, [&](const Span& span) {
        uint32_t* dst = s.pixels + static_cast<size_t>(span.y) * s.width;
        const uint8_t* mask = s.mask ? s.mask + static_cast<size_t>(span.y) * s.width : nullptr;
        auto put = [&](int x, uint32_t texel) {
            // Without a mask buffer nothing counts as inside: VisibleInsideMask draws nothing and
            // VisibleOutsideMask draws everything.
            if constexpr (M == MaskInteraction::VisibleInsideMask)
                if (!mask || !mask[x]) return;
            if constexpr (M == MaskInteraction::VisibleOutsideMask)
                if (mask && mask[x]) return;
            if ((texel >> 24) != 0) dst[x] = over(dst[x], Tinted ? tint.apply(texel) : texel);
        };
        // Upright at one texel a pixel: a row of the texture in order, run by run, so that
        // clear stretches are skipped and opaque ones copied.
        if (tx.runs && span.dv == 0 && std::fabs(span.du - 1) < 1e-4f) {
            const int v = TexelBox::clamp(static_cast<int64_t>(std::floor(span.v)), box.vLo, box.vHi);
            const int u = TexelBox::clamp(static_cast<int64_t>(std::floor(span.u)), box.uLo, box.uHi);
            // Stops at whichever comes first, the end of the span or the last texel of the box.
            const int end = u + std::min(span.x1 - span.x0, box.uHi - u + 1);
            const uint32_t* src = tx.pixels + static_cast<size_t>(v) * tx.width;
            // Shifted so that a texel index also addresses its pixel: with x0 = 10 and u = 3,
            // out[3] is dst[10].
            uint32_t* out = dst + (span.x0 - u);
            for (uint32_t r = tx.rowRuns[v]; r < tx.rowRuns[v + 1]; ++r) {
                const TexelRun& run = tx.runs[r];
                // Runs are in order along the row, so none after this one can overlap.
                if (run.start >= end) break;
                const int a = std::max<int>(run.start, u), b = std::min<int>(run.end, end);
                if (a >= b || run.kind == TexelRun::Clear) continue;
                if constexpr (M != MaskInteraction::None)
                    for (int i = a; i < b; ++i) put(i + (span.x0 - u), src[i]);
                else if (!Tinted && run.kind == TexelRun::Opaque)
                    std::memcpy(out + a, src + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
                else
                    blendRow<Tinted>(out + a, src + a, b - a, tint);
            }
            return;
        }
        if constexpr (M != MaskInteraction::None) {
            forEachTexel(span, q, box, put);
        } else {
            // Gathered a stretch at a time, then blended together.
            uint32_t gathered[64];
            // first is the pixel of gathered[0]. This relies on forEachTexel visiting x without
            // gaps.
            int count = 0, first = span.x0;
            forEachTexel(span, q, box, [&](int x, uint32_t texel) {
                // Flushes before storing, so the 65th texel starts a new stretch at its own x.
                if (count == 64) {
                    blendRow<Tinted>(dst + first, gathered, count, tint);
                    count = 0;
                    first = x;
                }
                gathered[count++] = texel;
            });
            // The last 1 to 64 texels are still waiting when the span ends.
            blendRow<Tinted>(dst + first, gathered, count, tint);
        }
    });
}

template <bool Tinted> void drawMasked(Surface& s, const DrawQuad& q, const Tint& tint) {
    // Turns the run-time mask mode into a template argument.
    switch (q.mask) {
    case MaskInteraction::None:
        return drawSpans<Tinted, MaskInteraction::None>(s, q, tint);
    case MaskInteraction::VisibleInsideMask:
        return drawSpans<Tinted, MaskInteraction::VisibleInsideMask>(s, q, tint);
    case MaskInteraction::VisibleOutsideMask:
        return drawSpans<Tinted, MaskInteraction::VisibleOutsideMask>(s, q, tint);
    }
}

bool drawable(const Texels& t) {
    return t.pixels && t.width > 0 && t.height > 0;
}

} // namespace

void drawQuad(Surface& surface, const DrawQuad& quad) {
    if (!drawable(quad.texels)) return;
    const Tint tint = tintOf(quad.tint);
    // With premultiplied colour, zero alpha adds nothing. Alpha below 1/512 rounds to 0 and also
    // ends here.
    if (tint.a == 0) return;
    if (tint.identity())
        drawMasked<false>(surface, quad, tint);
    else
        drawMasked<true>(surface, quad, tint);
}

void drawMask(int width, int height, uint8_t* mask, const DrawQuad& q, float alphaCutoff) {
    if (!drawable(q.texels)) return;
    // A cutoff of 0.2 becomes 51, and the test below is strict, so alpha 52 marks a pixel and 51
    // does not. A cutoff of 1 marks none.
    const uint32_t cutoff = static_cast<uint32_t>(std::clamp(alphaCutoff, 0.f, 1.f) * 255.f);
    const TexelBox box(q);
    forEachSpan(width, height, q, [&](const Span& span) {
        uint8_t* row = mask + static_cast<size_t>(span.y) * width;
        forEachTexel(span, q, box, [&](int x, uint32_t t) {
            // Pixels are set but never cleared, so several masks can gather in one buffer; the
            // caller has to zero it beforehand.
            if ((t >> 24) > cutoff) row[x] = 1;
        });
    });
}

} // namespace rt
