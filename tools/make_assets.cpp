// Build-time generator of the files sagix ships: the splash picture
// "sagix.bmp" and the header template "BMP.HDR" that .BMP copies, both 4-bit
// BMP data with the device's palette, and the icon: as PNGs in the sizes an
// icon theme holds and as a scalable SVG for the desktop, through the
// program's own picture writers, and as a C++ table for the window. The
// pictures are drawn with the program's own raster device and read back
// pixel by pixel; the SVG is the same drawing, recorded.
//
// Usage: make_assets SPLASH_PATH HEADER_PATH ICON_DIR ICON_SOURCE_PATH
// writes ICON_DIR/NxN/io.github.sagix.png and
// ICON_DIR/scalable/io.github.sagix.svg.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "export/png.h"
#include "export/scene.h"
#include "export/vector.h"
#include "platform/convert.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/icon.h"

namespace sagix {

namespace {

using bytes = std::vector<std::uint8_t>;

constexpr int pic_w = 360;
constexpr int pic_h = 180;

void put16(bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
}
void put32(bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// File header, information header and colour table of a bottom-up 4-bit
// image whose width is a multiple of 8, so that its rows need no padding.
bytes bmp_header(int w, int h) {
    const std::uint32_t image = static_cast<std::uint32_t>(w / 2 * h);
    bytes out{'B', 'M'};
    put32(out, 118 + image);
    put32(out, 0);  // two reserved words
    put32(out, 118);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h));
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, 0);  // no compression
    put32(out, image);
    put32(out, 3780);  // 96 dots an inch, both ways
    put32(out, 3780);
    put32(out, 16);  // colours used
    put32(out, 16);  // colours important
    for (const std::uint32_t rgb : palette) {
        out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
        out.push_back(static_cast<std::uint8_t>(rgb >> 8 & 0xFF));
        out.push_back(static_cast<std::uint8_t>(rgb >> 16 & 0xFF));
        out.push_back(0);
    }
    return out;
}

// Text in the 8 x 8 font with every dot a square of side k.
void big_text(int x, int y, int k, const char* s, int colour) {
    setfillstyle(1, colour);
    for (; *s; ++s, x += 8 * k) {
        const unsigned char* glyph = font8x8[static_cast<unsigned char>(*s)];
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (glyph[row] & (0x80u >> col))
                    bar(x + col * k, y + row * k, x + col * k + k - 1, y + row * k + k - 1);
    }
}

// An arrow from (x0, y0) along (dx, dy) pixels, screen y growing downward;
// its head 3 units and three tenths of its length long.
void arrow(double x0, double y0, double dx, double dy, int colour, double unit = 1.0) {
    const double len = std::hypot(dx, dy);
    if (len < unit) return;
    const int ax = trunc_sat(std::round(x0)), ay = trunc_sat(std::round(y0));
    const int bx = trunc_sat(std::round(x0 + dx)), by = trunc_sat(std::round(y0 + dy));
    setcolor(colour);
    line(ax, ay, bx, by);
    const double head = 3.0 * unit + 0.3 * len, back = std::atan2(-dy, -dx);
    for (const double side : {-0.5, 0.5}) {
        line(bx, by, trunc_sat(std::round(x0 + dx + head * std::cos(back + side))),
             trunc_sat(std::round(y0 + dy + head * std::sin(back + side))));
    }
    putpixel(ax, ay, 15);
}

// A miniature of the plot area: a grid and a vortex turning anticlockwise,
// still at its centre, fastest on a ring and slowing outside it.
void draw_vortex(int cx, int cy, int half) {
    const int l = cx - half, t = cy - half, r = cx + half, b = cy + half;
    setfillstyle(1, 0);
    bar(l, t, r, b);
    setcolor(1);
    for (int k = 10; k < half; k += 20) {
        line(cx - k, t, cx - k, b);
        line(cx + k, t, cx + k, b);
        line(l, cy - k, r, cy - k);
        line(l, cy + k, r, cy + k);
    }
    const double ring = 40.0;
    for (int gx = cx - 60; gx <= cx + 60; gx += 20) {
        for (int gy = cy - 60; gy <= cy + 60; gy += 20) {
            const double ox = gx - cx, oy = gy - cy, d = std::hypot(ox, oy);
            if (d < 1.0) continue;
            const double q = d / ring, speed = 17.0 * q * std::exp(0.5 * (1.0 - q * q));
            const int colour = speed > 14.0 ? 14 : speed > 9.0 ? 11 : 9;
            arrow(gx, gy, oy / d * speed, -ox / d * speed, colour);
        }
    }
    setcolor(15);
    line(l - 1, t - 1, r + 1, t - 1);
    line(l - 1, t - 1, l - 1, b + 1);
    setcolor(8);
    line(r + 1, t - 1, r + 1, b + 1);
    line(l - 1, b + 1, r + 1, b + 1);
}

void draw_splash() {
    clear_device();
    setfillstyle(1, 10);
    bar(0, 0, pic_w - 1, pic_h - 1);
    draw_vortex(90, 90, 80);
    big_text(193, 43, 4, "SAGIX", 2);
    big_text(190, 40, 4, "SAGIX", 1);
    setcolor(0);
    outtextxy(202, 86, "vector field plot");
    setcolor(2);
    line(190, 102, 350, 102);
    outtextxy(214, 142, "click to begin");
}

// The icon, size pixels square: a small plot area with a grid and a ring of
// arrows turning anticlockwise, framed by the panel's bevel. Drawn for 48
// pixels and scaled: every size is the same drawing.
void draw_icon(int size) {
    clear_device();
    const double k = size / 48.0;
    const int e = size - 1, c = size / 2;
    setfillstyle(1, 0);
    bar(0, 0, e, e);
    setcolor(1);
    const int first = static_cast<int>(std::lround(6 * k)),
              gap = static_cast<int>(std::lround(12 * k));
    for (int g = first; g < e; g += gap) {
        line(g, 1, g, e - 1);
        line(1, g, e - 1, g);
    }
    for (int a = 0; a < 8; ++a) {
        const double t = a * 0.7853981633974483, ox = 15.0 * k * std::cos(t),
                     oy = -15.0 * k * std::sin(t);
        arrow(c + ox, c + oy, oy * 0.75, -ox * 0.75, a % 2 ? 11 : 14, k);
    }
    const int dot = std::max(1, static_cast<int>(std::lround(k)));
    setfillstyle(1, 15);
    bar(c - dot, c - dot, c + dot - 1, c + dot - 1);
    setcolor(15);
    line(0, 0, e, 0);
    line(0, 0, 0, e);
    setcolor(8);
    line(e, 1, e, e);
    line(1, e, e, e);
}

bytes read_icon(int size) {
    bytes out;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px)
            out.push_back(static_cast<std::uint8_t>(getpixel(px, py)));
    return out;
}

// The table the window's icon is made from, as a source file.
bytes icon_source(const bytes& colours) {
    std::string s =
        "// Drawn by tools/make_assets at build time.\n"
        "#include \"platform/icon.h\"\n\n"
        "namespace sagix {\n\n"
        "const std::uint8_t icon_pixels[icon_size * icon_size] = {\n";
    for (std::size_t k = 0; k < colours.size(); ++k)
        s += std::to_string(colours[k]) + (k % icon_size == icon_size - 1 ? ",\n" : ",");
    s += "};\n\n}  // namespace sagix\n";
    return bytes(s.begin(), s.end());
}

// Rows bottom first, the left pixel of each pair in the high four bits.
bytes read_picture() {
    bytes out = bmp_header(pic_w, pic_h);
    for (int py = pic_h - 1; py >= 0; --py)
        for (int px = 0; px < pic_w; px += 2)
            out.push_back(static_cast<std::uint8_t>(getpixel(px, py) * 16 + getpixel(px + 1, py)));
    return out;
}

// The file path written by put, which gets the open file.
template <class Put>
bool write_with(const std::filesystem::path& path, Put put) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = put(f);
    return std::fclose(f) == 0 && ok;
}

bool write_file(const char* path, const bytes& data) {
    return write_with(
        path, [&](FILE* f) { return std::fwrite(data.data(), 1, data.size(), f) == data.size(); });
}

constexpr int icon_sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr const char* icon_name = "io.github.sagix";

bool write_icons(const std::filesystem::path& dir) {
    for (const int size : icon_sizes) {
        draw_icon(size);
        const bytes pixels = read_icon(size);
        const std::string side = std::to_string(size);
        if (!write_with(dir / (side + "x" + side) / (std::string(icon_name) + ".png"),
                        [&](FILE* f) { return put_png(f, size, size, pixels.data(), size); }))
            return false;
    }
    scene drawing;
    {
        const recording on(drawing);
        draw_icon(icon_size);
    }
    return write_with(dir / "scalable" / (std::string(icon_name) + ".svg"), [&](FILE* f) {
        return put_vector(f, vector_format::svg, drawing, {0, 0, icon_size - 1, icon_size - 1});
    });
}

}  // namespace

}  // namespace sagix

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: make_assets SPLASH_PATH HEADER_PATH ICON_DIR ICON_SOURCE_PATH\n");
        return 2;
    }
    sagix::draw_splash();
    const sagix::bytes splash = sagix::read_picture();
    sagix::draw_icon(sagix::icon_size);
    const sagix::bytes icon = sagix::read_icon(sagix::icon_size);
    if (!sagix::write_file(argv[1], splash) ||
        !sagix::write_file(argv[2], sagix::bmp_header(480, 480)) ||
        !sagix::write_file(argv[4], sagix::icon_source(icon)) || !sagix::write_icons(argv[3])) {
        std::perror("make_assets");
        return 1;
    }
    return 0;
}
