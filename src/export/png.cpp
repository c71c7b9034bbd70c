// libpng reports a failure by a long jump back into put_png, so nothing
// between the setjmp and the end of the writing may need a destructor.
#include "export/png.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics.h"

namespace sagix {

namespace {

[[noreturn]] void give_up(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// libpng's warnings are about its own choices, not about the picture.
void no_warning(png_structp, png_const_charp) {}

png_color palette_entry(std::uint32_t rgb) {
    return {static_cast<png_byte>(rgb >> 16 & 0xFF), static_cast<png_byte>(rgb >> 8 & 0xFF),
            static_cast<png_byte>(rgb & 0xFF)};
}

// Eight pixels into four bytes at once, a pair in each 16 bits of a word
// taken in the little-endian order: in well under half the instructions of
// a byte at a time, which were a sixth of the whole PNG's.
void pack_eight(const std::uint8_t* from, png_bytep to) {
    std::uint64_t v = 0;
    std::memcpy(&v, from, sizeof v);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    v &= 0x0F0F0F0F0F0F0F0Full;
    v = (v << 4 | v >> 8) & 0x00FF00FF00FF00FFull;
    v = (v | v >> 8) & 0x0000FFFF0000FFFFull;
    auto four = static_cast<std::uint32_t>(v | v >> 16);
    if constexpr (std::endian::native == std::endian::big) four = __builtin_bswap32(four);
    std::memcpy(to, &four, sizeof four);
}

}  // namespace

bool put_png(std::FILE* out, int w, int h, const std::uint8_t* colours, std::size_t stride) {
    // Two pixels a byte, the left one in the high bits, as the file keeps
    // them; one row at a time, each packed as libpng takes it.
    const std::size_t uw = static_cast<std::size_t>(w), row_bytes = (uw + 1) / 2;
    std::vector<png_byte> row(row_bytes);
    png_color plte[16];
    for (int k = 0; k < 16; ++k) plte[k] = palette_entry(palette[k]);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, give_up, no_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, plte, 16);
    // A plot is long runs of one colour: run-length matching finds nearly
    // all deflate would, in a third of its default time.
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int py = 0; py < h; ++py) {
        const std::uint8_t* from = colours + static_cast<std::size_t>(py) * stride;
        std::size_t px = 0;
        for (; px + 8 <= uw; px += 8) pack_eight(from + px, row.data() + px / 2);
        for (; px + 1 < uw; px += 2)
            row[px / 2] = static_cast<png_byte>((from[px] & 15) << 4 | (from[px + 1] & 15));
        if (uw % 2) row[uw / 2] = static_cast<png_byte>((from[uw - 1] & 15) << 4);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace sagix
