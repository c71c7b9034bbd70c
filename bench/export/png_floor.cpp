// The two limits of `sagix --export out.png`, beside it in
// bench/export_figures.sh. Run with no argument, it is a C++ program linked
// as sagix is (its runtime, libpng, zlib) that does nothing: the start of
// such a process. Run with a PNG, it reads the picture and writes it again
// into memory through libpng at the settings sagix uses (4-bit palette,
// run-length matching), and prints the median of 21 such writes in
// milliseconds: libpng's and zlib's own time for that picture, warm (the
// first write's page faults are not in the median). With a second name it
// also writes the bytes there, for the script to check that they are
// sagix's own: the same settings.
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "median_ms.h"

namespace {

struct picture {
    png_uint_32 w = 0, h = 0;
    std::vector<png_color> plte;
    std::vector<std::vector<png_byte>> rows;
};

bool read_picture(const char* name, picture& p) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    p.w = png_get_image_width(png, info);
    p.h = png_get_image_height(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    p.plte.assign(colours, colours + count);
    png_bytepp rows = png_get_rows(png, info);
    const png_size_t bytes = png_get_rowbytes(png, info);
    for (png_uint_32 y = 0; y < p.h; ++y) p.rows.emplace_back(rows[y], rows[y] + bytes);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

void into_memory(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<png_byte>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void no_flush(png_structp) {}

void write_picture(const picture& p, std::vector<png_byte>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, into_memory, no_flush);
    png_set_IHDR(png, info, p.w, p.h, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, p.plte.data(), static_cast<int>(p.plte.size()));
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (const auto& row : p.rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 0;
    picture p;
    if (!read_picture(argv[1], p)) {
        std::fprintf(stderr, "png_floor: %s is not a PNG it can read\n", argv[1]);
        return 1;
    }
    std::vector<png_byte> out;
    const double ms = median_ms([&] {
        out.clear();
        write_picture(p, out);
    });
    if (argc > 2) {
        std::FILE* f = std::fopen(argv[2], "wb");
        if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
            return 1;
    }
    std::printf("%.2f\n", ms);
    return 0;
}
