// A PNG needs a zlib stream, but not a compressed one: a 48 x 48 icon in
// stored blocks is about a kilobyte, so no deflate is written here.
#include "png.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/graphics.h"

namespace sagix {

namespace {

using bytes = std::vector<std::uint8_t>;

void put32_be(bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift & 0xFF));
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t k = 0; k < 256; ++k) {
            std::uint32_t c = k;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ c >> 1 : c >> 1;
            t[k] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t k = 0; k < n; ++k) c = table[(c ^ p[k]) & 0xFF] ^ c >> 8;
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const bytes& data) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t d : data) {
        a = (a + d) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Length, type, data and the CRC of type and data.
void chunk(bytes& out, std::string_view type, const bytes& data) {
    put32_be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put32_be(out, crc32(out.data() + start, out.size() - start));
}

// The zlib stream of raw in stored blocks of at most 65535 bytes.
bytes stored_zlib(const bytes& raw) {
    bytes out{0x78, 0x01};
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(n & 0xFF));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        out.push_back(static_cast<std::uint8_t>(~n >> 8 & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    put32_be(out, adler32(raw));
    return out;
}

}  // namespace

bytes indexed_png(int w, int h, const bytes& colours) {
    bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bytes header;
    put32_be(header, static_cast<std::uint32_t>(w));
    put32_be(header, static_cast<std::uint32_t>(h));
    // 4 bits a pixel, indexed colour, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {4, 3, 0, 0, 0});
    chunk(out, "IHDR", header);
    bytes plte;
    for (const std::uint32_t rgb : palette)
        plte.insert(plte.end(), {static_cast<std::uint8_t>(rgb >> 16 & 0xFF),
                                 static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
                                 static_cast<std::uint8_t>(rgb & 0xFF)});
    chunk(out, "PLTE", plte);
    // Each row: filter type 0, then two pixels a byte, the left one high.
    bytes raw;
    for (int py = 0; py < h; ++py) {
        raw.push_back(0);
        for (int px = 0; px < w; px += 2) {
            const std::size_t k = static_cast<std::size_t>(py * w + px);
            const int right = px + 1 < w ? colours[k + 1] & 15 : 0;
            raw.push_back(static_cast<std::uint8_t>((colours[k] & 15) << 4 | right));
        }
    }
    chunk(out, "IDAT", stored_zlib(raw));
    chunk(out, "IEND", {});
    return out;
}

}  // namespace sagix
