// A PNG file decoded by libpng's reader into what the tests compare: its
// form, its palette and its pixels as palette indices.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sagix::test {

struct png_picture {
    bool read = false;  // false: not a PNG libpng could read
    int w = 0, h = 0;
    int colour_type = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::vector<std::uint8_t> pixels;    // palette files: the index of every pixel, row by row
    std::vector<std::uint32_t> rgb;      // every file: the colour of every pixel, 0xRRGGBB
};

// From the start of the open file f.
inline png_picture read_png(std::FILE* f) {
    png_picture out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return png_picture{};
    }
    png_init_io(png, f);
    png_read_png(png, info, PNG_TRANSFORM_PACKING | PNG_TRANSFORM_STRIP_16, nullptr);
    out.w = static_cast<int>(png_get_image_width(png, info));
    out.h = static_cast<int>(png_get_image_height(png, info));
    out.colour_type = png_get_color_type(png, info);
    png_colorp plte = nullptr;
    int entries = 0;
    if (png_get_PLTE(png, info, &plte, &entries) == PNG_INFO_PLTE)
        for (int k = 0; k < entries; ++k)
            out.palette.push_back(std::uint32_t(plte[k].red) << 16 | plte[k].green << 8 |
                                  plte[k].blue);
    const int channels = png_get_channels(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (int py = 0; py < out.h; ++py)
        for (int px = 0; px < out.w; ++px) {
            const png_bytep p = rows[py] + px * channels;
            if (out.colour_type == PNG_COLOR_TYPE_PALETTE) {
                out.pixels.push_back(p[0]);
                out.rgb.push_back(p[0] < out.palette.size() ? out.palette[p[0]] : 0);
            } else if (channels >= 3) {
                out.rgb.push_back(std::uint32_t(p[0]) << 16 | p[1] << 8 | p[2]);
            } else {
                out.rgb.push_back(std::uint32_t(p[0]) * 0x010101);
            }
        }
    png_destroy_read_struct(&png, &info, nullptr);
    out.read = true;
    return out;
}

inline png_picture read_png(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return png_picture{};
    png_picture out = read_png(f);
    std::fclose(f);
    return out;
}

}  // namespace sagix::test
