// The framebuffer's rows as 32-bit window pixels: each pixel becomes a
// scale x scale block of its colour, so the picture stays crisp at every
// integer scale. Kept apart from SDL so that the tests can check it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/graphics.h"

namespace sagix::sdl {

// 32-bit pixels, pitch bytes from one row to the next.
struct pixel_rows {
    std::uint8_t* pixels;
    int pitch, w, h;
};

// Where the picture lies in the window: its scale and its top left corner.
struct placement {
    int scale, left, top;
};

// The largest integer scale at which the picture fits w x h, at least 1, and
// the picture centred there.
inline placement place(int w, int h) {
    const int scale = std::max(1, std::min(w / screen_w, h / screen_h));
    return {scale, std::max(0, (w - screen_w * scale) / 2),
            std::max(0, (h - screen_h * scale) / 2)};
}

// Whether this processor has the vector instructions the fast way uses.
inline bool vector_lookup_available() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Writes framebuffer pixels of one row, in colours, at their place in out;
// the part outside out is left out. Two ways give the same pixels:
// - with AVX2, eight colour numbers become eight window pixels in a few
//   instructions (the 16 colours are two registers of eight, picked by the
//   low three bits and chosen between by the fourth), spread over the block
//   by a permutation per scale and stored straight into each row of the
//   block: every window byte is written once, from a register. This runs at
//   the speed of the window's memory, where a table walk runs at two cycles
//   a pixel.
// - otherwise, two framebuffer pixels at a time through a table of every pair
//   of colours already widened, into a row kept in the cache, which is then
//   copied to each row of the block.
// Either may write a few pixels on each side of the span asked for (to whole
// groups of eight, or of two): those hold the framebuffer's colours too.
struct row_scaler {
    placement at;
    bool vector;                       // the AVX2 way
    std::uint32_t colours[16];         // window pixel of each colour number
    std::vector<std::uint32_t> pairs;  // 256 pairs (low nibble first), 2 * scale pixels each
    std::vector<std::uint32_t> wide;   // one scaled row

    static constexpr int most_vector_scale = 8;

    // allow_vector false takes the table's way on any processor.
    row_scaler(const std::uint32_t colour_of[16], placement place, bool allow_vector = true)
        : at(place),
          vector(allow_vector && place.scale <= most_vector_scale && vector_lookup_available()) {
        std::copy_n(colour_of, 16, colours);
        if (vector) return;
        pairs.resize(256 * 2 * std::size_t(at.scale));
        wide.resize(std::size_t(screen_w) * at.scale);
        for (int pair = 0; pair < 256; ++pair) {
            std::uint32_t* run = &pairs[std::size_t(pair) * 2 * at.scale];
            std::fill_n(run, at.scale, colours[pair & 15]);
            std::fill_n(run + at.scale, at.scale, colours[pair >> 4]);
        }
    }

    void scale_row(const std::uint8_t* fb, int row, const pixel_rows& out) {
        scale_span(fb, row, 0, screen_w - 1, out);
    }

    // Pixels from to to of row `row`, both included.
    void scale_span(const std::uint8_t* fb, int row, int from, int to, const pixel_rows& out) {
        const int y = at.top + row * at.scale;
        // The picture's window columns that lie inside out, from its left.
        const int end = std::min(screen_w * at.scale, out.w - at.left);
        const int rows = std::min(at.scale, out.h - y);
        from = std::max(from, 0);
        to = std::min(to, screen_w - 1);
        if (rows <= 0 || end <= 0 || from > to) return;
        const std::uint8_t* in = fb + row * screen_w;
        std::uint8_t* first = out.pixels + static_cast<long>(y) * out.pitch + at.left * 4;
#if defined(__x86_64__)
        if (vector) return vector_span(in, from & ~7, to | 7, end, first, out.pitch, rows);
#endif
        plain_span(in, from & ~1, to | 1, end, first, out.pitch, rows);
    }

   private:
    // The copy of a pair's run has a size known at compile time for the
    // usual scales, so it becomes a few plain moves.
    template <int scale>
    void widen(const std::uint8_t* in, int from, int to) {
        constexpr std::size_t run = 2 * scale;
        const std::uint32_t* pair = pairs.data();
        std::uint32_t* out = wide.data() + std::size_t(from) * scale;
        for (int k = from; k < to; k += 2, out += run)
            std::memcpy(out, pair + pair_of(in + k) * run, run * 4);
    }

    void widen_any(const std::uint8_t* in, int from, int to) {
        const std::size_t run = 2 * std::size_t(at.scale);
        std::uint32_t* out = wide.data() + std::size_t(from) * at.scale;
        for (int k = from; k < to; k += 2, out += run)
            std::copy_n(&pairs[pair_of(in + k) * run], run, out);
    }

    static std::size_t pair_of(const std::uint8_t* two) {
        return (two[0] & 15u) | (two[1] & 15u) << 4;
    }

    // Pixels from to to, from even and to odd.
    void plain_span(const std::uint8_t* in, int from, int to, int end, std::uint8_t* first,
                    int pitch, int rows) {
        switch (at.scale) {
            case 1:
                widen<1>(in, from, to);
                break;
            case 2:
                widen<2>(in, from, to);
                break;
            case 3:
                widen<3>(in, from, to);
                break;
            case 4:
                widen<4>(in, from, to);
                break;
            default:
                widen_any(in, from, to);
        }
        const int left = from * at.scale, right = std::min((to + 1) * at.scale, end);
        if (left >= right) return;
        for (int k = 0; k < rows; ++k)
            std::memcpy(first + static_cast<long>(k) * pitch + left * 4, &wide[std::size_t(left)],
                        static_cast<std::size_t>(right - left) * 4);
    }

#if defined(__x86_64__)
    void vector_span(const std::uint8_t* in, int from, int to, int end, std::uint8_t* first,
                     int pitch, int rows) {
        switch (at.scale) {
            case 1:
                return vector_span<1>(in, from, to, end, first, pitch, rows);
            case 2:
                return vector_span<2>(in, from, to, end, first, pitch, rows);
            case 3:
                return vector_span<3>(in, from, to, end, first, pitch, rows);
            case 4:
                return vector_span<4>(in, from, to, end, first, pitch, rows);
            case 5:
                return vector_span<5>(in, from, to, end, first, pitch, rows);
            case 6:
                return vector_span<6>(in, from, to, end, first, pitch, rows);
            case 7:
                return vector_span<7>(in, from, to, end, first, pitch, rows);
            default:
                return vector_span<8>(in, from, to, end, first, pitch, rows);
        }
    }

    // Pixels from to to, from and to + 1 multiples of eight, at scale s
    // (the rows of its block that lie inside the window: rows).
    template <int s>
    __attribute__((target("avx2"))) void vector_span(const std::uint8_t* in, int from, int to,
                                                     int end, std::uint8_t* first, int pitch,
                                                     int rows) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + 8));
        const __m256i nibble = _mm256_set1_epi32(15);
        // Lane i of the block's m-th group of eight takes pixel (8m + i) / s.
        __m256i spread[s];
        for (int m = 0; m < s; ++m)
            spread[m] = _mm256_setr_epi32((8 * m) / s, (8 * m + 1) / s, (8 * m + 2) / s,
                                          (8 * m + 3) / s, (8 * m + 4) / s, (8 * m + 5) / s,
                                          (8 * m + 6) / s, (8 * m + 7) / s);
        int k = from;
        for (; k <= to && (k + 8) * s <= end; k += 8) {
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + k));
            const __m256i index = _mm256_and_si256(_mm256_cvtepu8_epi32(eight), nibble);
            // Bit 3 of the number, moved to the sign bit, picks the high eight.
            const __m256 pick = _mm256_castsi256_ps(_mm256_slli_epi32(index, 28));
            const __m256i px = _mm256_castps_si256(_mm256_blendv_ps(
                _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(low, index)),
                _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(high, index)), pick));
            std::uint8_t* at_k = first + static_cast<long>(k) * s * 4;
            for (int m = 0; m < s; ++m) {
                const __m256i group = s == 1 ? px : _mm256_permutevar8x32_epi32(px, spread[m]);
                // A whole block, or the rows of it the window shows.
                if (rows == s)
                    for (int r = 0; r < s; ++r)
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(
                                                at_k + static_cast<long>(r) * pitch + m * 32),
                                            group);
                else
                    for (int r = 0; r < rows; ++r)
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(
                                                at_k + static_cast<long>(r) * pitch + m * 32),
                                            group);
            }
        }
        // The group that the window's right edge cuts.
        for (; k <= to && k * s < end; ++k) {
            const std::uint32_t c = colours[in[k] & 15];
            const int right = std::min((k + 1) * s, end);
            for (int r = 0; r < rows; ++r) {
                auto* row = reinterpret_cast<std::uint32_t*>(first + static_cast<long>(r) * pitch);
                std::fill(row + k * s, row + right, c);
            }
        }
    }
#endif
};

}  // namespace sagix::sdl
