/*
 * Draws a command list's clears and triangles into a 32-bit pixel buffer on the CPU, split into
 * horizontal bands for several threads. Draw prepares premultiplied texture copies, wakes the
 * helper threads, draws band 0 itself and waits for the rest. DrawBand hands its commands to Fill
 * or Triangle; Triangle cuts a shape into row spans, and DrawSpan picks the inner loop for them. A
 * target has to be set first, otherwise Draw returns without drawing.
 */
#include "platform/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/texture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Product of two 0..255 values divided by 255 and rounded, without a division: 128 x 200 + 128 is
// 25728, plus its own upper byte 100 is 25828, and the shift leaves 100.
inline std::uint32_t Mul255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// dst * (255 - a) / 255 + src, two channels at a time; src is premultiplied.
inline std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t src, std::uint32_t alpha) {
    // Channels sit 16 bits apart, and 255 x 255 + 128 still fits in 16, so neighbours cannot carry
    // into each other.
    std::uint32_t ia = 255 - alpha;
    std::uint32_t rb = (dst & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((dst >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ag = ((ag + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    // The plain addition cannot overflow a channel, because a premultiplied src is at most alpha
    // and the scaled dst at most 255 - alpha. With dst 200, src 100 and alpha 128: 200 x 127 / 255
    // is 100, sum 200.
    return (rb | (ag << 8)) + src;
}

inline std::uint32_t AddSaturate(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t out = 0;
    for (int s = 0; s < 32; s += 8) {
        std::uint32_t v = ((dst >> s) & 0xFF) + ((src >> s) & 0xFF);
        out |= (v > 255 ? 255u : v) << s;
    }
    return out;
}

// Red goes into the lowest byte, which on a little-endian machine stores r, g, b, a in that order,
// as an RGBA32 surface expects.
inline std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

struct Vec {
    float x, y;
};

// What stays the same for a whole triangle; null texels means no texture, and inside says the
// texel coordinates need no clamping.
struct SpanSetup {
    const std::uint32_t* texels;  // premultiplied
    int tw, th;
    BlendMode blend;
    bool flat;
    bool inside;
    Color32 color;  // the colour when flat
};

struct SpanState {
    std::int32_t u, v, du, dv;               // 16.16 texel coordinates
    std::int32_t col[4] = {}, dcol[4] = {};  // 16.16 colour, when not flat
};

// The inner loop, made once for each combination that matters so the per-pixel path
// has no decisions left but the transparent-texel test.
template <bool Flat, bool Additive, bool Clamp, bool Textured>
void SpanLoop(const SpanSetup& s, SpanState st, std::uint32_t* out, int count) {
    // The colour premultiplied by its alpha: then one product a channel gives the
    // premultiplied source from a premultiplied texel.
    std::uint32_t ca = s.color.a;
    std::uint32_t cr = Mul255(s.color.r, ca), cg = Mul255(s.color.g, ca),
                  cb = Mul255(s.color.b, ca);
    for (int i = 0; i < count; ++i, st.u += st.du, st.v += st.dv) {
        if constexpr (!Flat) {
            // Interpolation and fixed-point rounding can step just past 0 or 255 at a triangle's
            // rim, and Mul255 needs values in range.
            ca = static_cast<std::uint32_t>(std::clamp(st.col[3] >> 16, 0, 255));
            cr = Mul255(static_cast<std::uint32_t>(std::clamp(st.col[0] >> 16, 0, 255)), ca);
            cg = Mul255(static_cast<std::uint32_t>(std::clamp(st.col[1] >> 16, 0, 255)), ca);
            cb = Mul255(static_cast<std::uint32_t>(std::clamp(st.col[2] >> 16, 0, 255)), ca);
            // Advanced before the skips below, so a transparent texel does not hold the colour
            // back.
            for (int k = 0; k < 4; ++k)
                st.col[k] += st.dcol[k];
        }
        // Opaque white leaves the tint unchanged, so untextured spans share the same arithmetic.
        std::uint32_t texel = 0xFFFFFFFFu;
        if constexpr (Textured) {
            // The shift rounds down, also for negatives; clamping then repeats the border texel
            // instead of reading outside the array.
            int tu = st.u >> 16, tv = st.v >> 16;
            if constexpr (Clamp) {
                tu = std::clamp(tu, 0, s.tw - 1);
                tv = std::clamp(tv, 0, s.th - 1);
            }
            texel = s.texels[static_cast<std::size_t>(tv) * s.tw + tu];
            if ((texel >> 24) == 0)
                continue;
        }
        std::uint32_t a = Mul255(texel >> 24, ca);
        if (a == 0)
            continue;
        std::uint32_t src = Pack(Mul255(texel & 0xFF, cr), Mul255((texel >> 8) & 0xFF, cg),
                                 Mul255((texel >> 16) & 0xFF, cb), a);
        if constexpr (Additive) {
            // The source's alpha is masked off, so adding light leaves the target's alpha as it
            // was.
            out[i] = AddSaturate(out[i], src & 0x00FFFFFFu);
        } else {
            out[i] = a == 255 ? src : BlendOver(out[i], src, a);
        }
    }
}

#if defined(__SSE2__)
// x * y / 255 on eight 16-bit lanes, rounded as Mul255.
inline __m128i Mul255x8(__m128i x, __m128i y) {
    // The largest sum, 65025 + 128 + 254 = 65407, still fits an unsigned 16-bit lane.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four source pixels (premultiplied texels) tinted and blended over four target pixels.
inline __m128i TintOver4(__m128i texels, __m128i dst, __m128i colour) {
    const __m128i zero = _mm_setzero_si128();
    __m128i srcLo = Mul255x8(_mm_unpacklo_epi8(texels, zero), colour);
    __m128i srcHi = Mul255x8(_mm_unpackhi_epi8(texels, zero), colour);
    const __m128i full = _mm_set1_epi16(255);
    // 0xFF picks lane 3, the alpha, for all four lanes of a pixel, which puts 255 - alpha beside
    // every channel.
    __m128i iaLo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(srcLo, 0xFF), 0xFF));
    __m128i iaHi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(srcHi, 0xFF), 0xFF));
    __m128i dLo = Mul255x8(_mm_unpacklo_epi8(dst, zero), iaLo);
    __m128i dHi = Mul255x8(_mm_unpackhi_epi8(dst, zero), iaHi);
    return _mm_packus_epi16(_mm_add_epi16(srcLo, dLo), _mm_add_epi16(srcHi, dHi));
}

// The common case four pixels at a time: one colour, normal blending. Runs of fully
// transparent texels are skipped without touching the target.
template <bool Clamp, bool Textured>
void FlatOverSpan(const SpanSetup& s, SpanState st, std::uint32_t* out, int count) {
    std::uint32_t ca = s.color.a;
    const __m128i colour = _mm_setr_epi16(
        static_cast<short>(Mul255(s.color.r, ca)), static_cast<short>(Mul255(s.color.g, ca)),
        static_cast<short>(Mul255(s.color.b, ca)), static_cast<short>(ca),
        static_cast<short>(Mul255(s.color.r, ca)), static_cast<short>(Mul255(s.color.g, ca)),
        static_cast<short>(Mul255(s.color.b, ca)), static_cast<short>(ca));
    const bool opaque = ca == 255;
    std::uint32_t t[4];
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::uint32_t any = 0, all = 0xFFFFFFFFu;
        for (int k = 0; k < 4; ++k, st.u += st.du, st.v += st.dv) {
            if constexpr (Textured) {
                int tu = st.u >> 16, tv = st.v >> 16;
                if constexpr (Clamp) {
                    tu = std::clamp(tu, 0, s.tw - 1);
                    tv = std::clamp(tv, 0, s.th - 1);
                }
                t[k] = s.texels[static_cast<std::size_t>(tv) * s.tw + tu];
            } else {
                t[k] = 0xFFFFFFFFu;
            }
            // ORed alphas of 0 mean four transparent texels; ANDed alphas of 255 mean four opaque
            // ones. With 255, 255, 128, 255 the AND is 128, so the target is blended.
            any |= t[k];
            all &= t[k];
        }
        if ((any >> 24) == 0)
            continue;
        // Built from registers: storing four words and loading them as one stalls.
        __m128i texels = _mm_setr_epi32(static_cast<int>(t[0]), static_cast<int>(t[1]),
                                        static_cast<int>(t[2]), static_cast<int>(t[3]));
        __m128i res;
        if (opaque && (all >> 24) == 255) {
            // Covers what is behind it: no need to read the target.
            const __m128i zero = _mm_setzero_si128();
            res = _mm_packus_epi16(Mul255x8(_mm_unpacklo_epi8(texels, zero), colour),
                                   Mul255x8(_mm_unpackhi_epi8(texels, zero), colour));
        } else {
            __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
            res = TintOver4(texels, dst, colour);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), res);
    }
    // One to three pixels are left, and st already stands on the first: of 10 pixels, 8 went by
    // fours and 2 go here.
    if (i < count)
        SpanLoop<true, false, Clamp, Textured>(s, st, out + i, count - i);
}
#endif

// Turns the run-time choices into template arguments once per span. Only flat alpha spans have a
// textured loop without the clamp; the other textured ones clamp whether they need it or not,
// giving the same pixels.
void DrawSpan(const SpanSetup& s, const SpanState& st, std::uint32_t* out, int count) {
#if defined(__SSE2__)
    if (s.flat && s.blend == BlendMode::Alpha) {
        if (!s.texels)
            FlatOverSpan<false, false>(s, st, out, count);
        else if (s.inside)
            FlatOverSpan<false, true>(s, st, out, count);
        else
            FlatOverSpan<true, true>(s, st, out, count);
        return;
    }
#endif
    bool textured = s.texels != nullptr;
    bool add = s.blend == BlendMode::Additive;
    if (!textured) {
        if (s.flat)
            add ? SpanLoop<true, true, false, false>(s, st, out, count)
                : SpanLoop<true, false, false, false>(s, st, out, count);
        else
            add ? SpanLoop<false, true, false, false>(s, st, out, count)
                : SpanLoop<false, false, false, false>(s, st, out, count);
        return;
    }
    if (s.flat && !add) {
        s.inside ? SpanLoop<true, false, false, true>(s, st, out, count)
                 : SpanLoop<true, false, true, true>(s, st, out, count);
    } else if (s.flat) {
        SpanLoop<true, true, true, true>(s, st, out, count);
    } else if (add) {
        SpanLoop<false, true, true, true>(s, st, out, count);
    } else {
        SpanLoop<false, false, true, true>(s, st, out, count);
    }
}

}  // namespace

// A clip outside the target gives a box whose end is not past its start; DrawBand tests for that
// before using it.
SoftwareRasterizer::ClipBox SoftwareRasterizer::ToBox(const std::optional<PixelRect>& clip) const {
    ClipBox box{0, 0, width_, height_};
    if (clip) {
        // Screen rectangles count rows from the bottom; memory counts them from the top.
        box.x0 = std::max(0, clip->x);
        box.x1 = std::min(width_, clip->x + clip->width);
        // At height 960 a clip with y 100 and height 200 covers rows 660 up to, not including,
        // 860.
        box.y0 = std::max(0, height_ - (clip->y + clip->height));
        box.y1 = std::min(height_, height_ - clip->y);
    }
    return box;
}

void SoftwareRasterizer::Fill(const ClipBox& box, Color32 c) {
    std::uint32_t v = Pack(c.r, c.g, c.b, c.a);
    for (int y = box.y0; y < box.y1; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::size_t>(y) * pitch_);
        std::fill(row + box.x0, row + box.x1, v);
    }
}

const SoftwareRasterizer::PremultipliedTexture* SoftwareRasterizer::Premultiplied(
    const Texture2D* texture) {
    if (!texture)
        return nullptr;
    PremultipliedTexture& t = textures_[texture->id()];
    // A new entry has no texels, so it is built even if its version happens to match.
    if (t.version == texture->version() && !t.texels.empty())
        return &t;
    t.width = texture->width();
    t.height = texture->height();
    t.texels.resize(static_cast<std::size_t>(t.width) * t.height);
    const auto& src = texture->pixels();
    for (std::size_t i = 0; i < src.size(); ++i) {
        Color32 c = src[i];
        // Half-transparent red (255, 0, 0, 128) is stored as (128, 0, 0, 128), which spares the
        // inner loops that product.
        t.texels[i] = Pack(Mul255(c.r, c.a), Mul255(c.g, c.a), Mul255(c.b, c.a), c.a);
    }
    t.version = texture->version();
    return &t;
}

SoftwareRasterizer::SoftwareRasterizer(int bands) {
    if (bands <= 0)
        bands = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when it cannot tell; the clamp turns that into one band,
    // and caps the count at 8.
    bands_ = std::clamp(bands, 1, 8);
}

SoftwareRasterizer::~SoftwareRasterizer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a helper between testing the condition and going to sleep cannot
        // miss it.
        stopping_ = true;
    }
    start_.notify_all();
    for (auto& t : workers_)
        t.join();
}

// Life of one helper thread: sleep, draw its band of the new frame, report. seen holds the last
// generation taken up, so a spurious wake-up without a new frame sends it back to sleep.
void SoftwareRasterizer::Worker(int band) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
        }
        DrawBand(band);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (--pending_ == 0)
                done_.notify_one();
        }
    }
}

// Returns only when the bands are finished, so list has to live no longer than this call.
void SoftwareRasterizer::Draw(const RenderList& list) {
    if (!pixels_ || width_ <= 0 || height_ <= 0)
        return;
    // Texture copies are made here, on the calling thread, before any helper reads them.
    commandTextures_.clear();
    for (const DrawCommand& cmd : list.commands())
        commandTextures_.push_back(
            cmd.kind == DrawCommand::Kind::Triangles ? Premultiplied(cmd.texture) : nullptr);
    list_ = &list;
    // Small targets are not worth waking anyone for.
    int bands = height_ >= 256 ? bands_ : 1;
    // Rounded up so the bands cover the height: 1920 rows in 7 bands make 275 each, and the last
    // gets 270.
    bandRows_ = (height_ + bands - 1) / bands;
    if (bands > 1) {
        // Threads are started at the first frame that needs them and kept; band 0 is left for the
        // caller.
        while (static_cast<int>(workers_.size()) < bands - 1) {
            int band = static_cast<int>(workers_.size()) + 1;
            workers_.emplace_back(&SoftwareRasterizer::Worker, this, band);
        }
        {
            // The lock also publishes list_, bandRows_ and the texture list to the helpers, which
            // take it before drawing. pending_ has to be set before a helper can count it down.
            std::lock_guard<std::mutex> lock(mutex_);
            pending_ = static_cast<int>(workers_.size());
            ++generation_;
        }
        start_.notify_all();
    }
    DrawBand(0);
    if (bands > 1) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
    }
    list_ = nullptr;
}

// Walks the complete list in order but cut to its own rows, so overlapping triangles stack the
// same way whatever the number of bands, and no row has two writers.
void SoftwareRasterizer::DrawBand(int band) {
    const RenderList& list = *list_;
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    int rowStart = band * bandRows_, rowEnd = std::min(height_, rowStart + bandRows_);
    if (rowStart >= rowEnd)
        return;
    const auto& commands = list.commands();
    for (std::size_t c = 0; c < commands.size(); ++c) {
        const DrawCommand& cmd = commands[c];
        ClipBox box = ToBox(cmd.clip);
        box.y0 = std::max(box.y0, rowStart);
        box.y1 = std::min(box.y1, rowEnd);
        if (box.x1 <= box.x0 || box.y1 <= box.y0)
            continue;
        if (cmd.kind == DrawCommand::Kind::Clear) {
            Fill(box, cmd.clearColor);
            continue;
        }
        const PremultipliedTexture* tex = commandTextures_[c];
        // Stops at the end of the index list should a command claim more; an incomplete last
        // triangle is ignored.
        std::size_t end =
            std::min<std::size_t>(std::size_t{cmd.firstIndex} + cmd.indexCount, idx.size());
        for (std::size_t i = cmd.firstIndex; i + 2 < end; i += 3)
            Triangle(verts[idx[i]], verts[idx[i + 1]], verts[idx[i + 2]], tex, cmd.blend, box);
    }
}

void SoftwareRasterizer::Triangle(const Vertex& va, const Vertex& vb, const Vertex& vc,
                                  const PremultipliedTexture* texture, BlendMode blend,
                                  const ClipBox& clip) {
    const float H = static_cast<float>(height_);
    Vec p[3] = {{va.position.x, H - va.position.y},
                {vb.position.x, H - vb.position.y},
                {vc.position.x, H - vc.position.y}};
    // Twice the signed area; its sign tells the winding. Near zero there is nothing to fill, and
    // dividing by it below would blow up.
    float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::fabs(area) > 1e-6f))
        return;  // also drops NaN

    int ymin = static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}) - 0.5f)) + 1;
    int ymax = static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}) - 0.5f));
    ymin = std::max(ymin, clip.y0);
    ymax = std::min(ymax, clip.y1);
    if (ymin >= ymax)
        return;
    float xminF = std::min({p[0].x, p[1].x, p[2].x}), xmaxF = std::max({p[0].x, p[1].x, p[2].x});
    if (xmaxF < clip.x0 || xminF > clip.x1)
        return;

    // Attribute planes: A(x, y) = A0 + dAdx (x - x0) + dAdy (y - y0).
    const float inv = 1.0f / area;
    // Solves the plane through three values. With corners (0, 0), (10, 0), (0, 10) and values 0,
    // 100, 0 the area term is 100, dx is 1000 / 100 = 10 and dy is 0.
    auto gradients = [&](float a0, float a1, float a2, float& dx, float& dy) {
        dx = ((a1 - a0) * (p[2].y - p[0].y) - (a2 - a0) * (p[1].y - p[0].y)) * inv;
        dy = ((a2 - a0) * (p[1].x - p[0].x) - (a1 - a0) * (p[2].x - p[0].x)) * inv;
    };
    const int tw = texture ? texture->width : 1, th = texture ? texture->height : 1;
    const std::uint32_t* texels = texture ? texture->texels.data() : nullptr;
    float u0 = va.uv.x * tw, u1 = vb.uv.x * tw, u2 = vc.uv.x * tw;
    float v0 = va.uv.y * th, v1 = vb.uv.y * th, v2 = vc.uv.y * th;
    float dudx, dudy, dvdx, dvdy;
    gradients(u0, u1, u2, dudx, dudy);
    gradients(v0, v1, v2, dvdx, dvdy);
    bool flat = va.color == vb.color && va.color == vc.color;
    float dc[4][2] = {};
    // Read as arrays of four, which relies on r, g, b, a lying next to one another in Color32.
    const std::uint8_t* ca = &va.color.r;
    const std::uint8_t* cb = &vb.color.r;
    const std::uint8_t* cc = &vc.color.r;
    if (!flat)
        for (int k = 0; k < 4; ++k)
            gradients(ca[k], cb[k], cc[k], dc[k][0], dc[k][1]);

    // Edge functions a x + b y + c, turned so the inside is positive whatever the winding.
    struct Edge {
        float a, b, c;
    } edges[3];
    const float sign = area > 0 ? 1.0f : -1.0f;
    for (int e = 0; e < 3; ++e) {
        Vec s = p[e], t = p[(e + 1) % 3];
        float a = (s.y - t.y) * sign, b = (t.x - s.x) * sign;
        edges[e] = {a, b, -(a * s.x + b * s.y)};
    }

    constexpr float kFix = 65536.0f;
    // Inside the texture at every vertex: affine interpolation stays inside too, so the
    // per-pixel clamp can go.
    bool inside = !texels || (std::min({u0, u1, u2}) >= 0 && std::max({u0, u1, u2}) <= tw - 1 &&
                              std::min({v0, v1, v2}) >= 0 && std::max({v0, v1, v2}) <= th - 1);
    // A quad using u 0 to 1 of a 64 wide texture reaches 64, past the last texel 63, so it keeps
    // the clamp.
    SpanSetup span{texels, tw, th, blend, flat, inside, va.color};
    for (int y = ymin; y < ymax; ++y) {
        float yc = y + 0.5f;
        float lo = static_cast<float>(clip.x0), hi = static_cast<float>(clip.x1);
        bool empty = false;
        for (const auto& e : edges) {
            // With y fixed an edge is a x + rest: for a = 2 and rest = -21 the span starts at x =
            // 10.5. Positive a bounds the left, negative a the right.
            float rest = e.b * yc + e.c;
            if (e.a > 0)
                lo = std::max(lo, -rest / e.a);
            else if (e.a < 0)
                hi = std::min(hi, -rest / e.a);
            else if (rest < 0 || (rest == 0 && e.b < 0))
                empty = true;
        }
        if (empty)
            continue;
        // Pixel centres in [lo, hi): shared edges are drawn once.
        int xs = std::max(clip.x0, static_cast<int>(std::ceil(lo - 0.5f)));
        // An edge at x = 10.5 gives 10 here as the end and 10 above as the start, so pixel 10,
        // whose centre lies on it, goes only to the triangle on the right.
        int xe = std::min(clip.x1, static_cast<int>(std::ceil(hi - 0.5f)));
        if (xs >= xe)
            continue;
        float fx = xs + 0.5f - p[0].x, fy = yc - p[0].y;
        auto* row =
            reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::size_t>(y) * pitch_);
        SpanState st;
        // Computed afresh for each row, so rounding in du and dv adds up across one span only and
        // not down the triangle.
        st.u = static_cast<std::int32_t>((u0 + dudx * fx + dudy * fy) * kFix);
        st.v = static_cast<std::int32_t>((v0 + dvdx * fx + dvdy * fy) * kFix);
        st.du = static_cast<std::int32_t>(dudx * kFix);
        st.dv = static_cast<std::int32_t>(dvdx * kFix);
        if (!flat) {
            for (int k = 0; k < 4; ++k) {
                st.col[k] =
                    static_cast<std::int32_t>((ca[k] + dc[k][0] * fx + dc[k][1] * fy) * kFix);
                st.dcol[k] = static_cast<std::int32_t>(dc[k][0] * kFix);
            }
        }
        DrawSpan(span, st, row + xs, xe - xs);
    }
}

}  // namespace platform
