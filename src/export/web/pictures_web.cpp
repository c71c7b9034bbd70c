// The page's picture writers. The page has neither libpng nor cairo: the
// browser's own canvas encoder writes the PNG, which holds exactly the
// colours it is given at full opacity, so the decoded file shows the
// screen's pixels; SVG and PDF are made by the desktop program, and here a
// name asking for one gets the write error.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "export/png.h"
#include "export/vector.h"
#include "platform/graphics.h"

namespace sagix {

namespace {

// The PNG of w x h RGBA pixels, kept by the page until taken; its length, or
// 0 when the browser gave none.
EM_JS(int, canvas_png, (int w, int h, const std::uint8_t* rgba), {
    try {
        const canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4));
        canvas.getContext('2d').putImageData(new ImageData(pixels, w, h), 0, 0);
        const url = canvas.toDataURL('image/png');
        if (!url.startsWith('data:image/png;base64,')) return 0;
        Module.sagix_png = atob(url.slice(url.indexOf(',') + 1));
        return Module.sagix_png.length;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, canvas_png_take, (std::uint8_t * out), {
    const png = Module.sagix_png;
    for (let k = 0; k < png.length; ++k) HEAPU8[out + k] = png.charCodeAt(k);
    Module.sagix_png = null;
});

}  // namespace

bool put_png(std::FILE* out, int w, int h, const std::uint8_t* colours, std::size_t stride) {
    const auto uw = static_cast<std::size_t>(w);
    std::vector<std::uint8_t> rgba(uw * static_cast<std::size_t>(h) * 4);
    for (std::size_t k = 0; k * 4 < rgba.size(); ++k) {
        const std::uint32_t rgb = palette[colours[k / uw * stride + k % uw] & 15];
        rgba[4 * k] = rgb >> 16 & 0xFF;
        rgba[4 * k + 1] = rgb >> 8 & 0xFF;
        rgba[4 * k + 2] = rgb & 0xFF;
        rgba[4 * k + 3] = 0xFF;
    }
    const int size = canvas_png(w, h, rgba.data());
    if (size <= 0) return false;
    std::vector<std::uint8_t> png(static_cast<std::size_t>(size));
    canvas_png_take(png.data());
    return std::fwrite(png.data(), 1, png.size(), out) == png.size();
}

bool put_vector(std::FILE*, vector_format, const scene&, const clip_rect&) {
    return false;
}

}  // namespace sagix
