// The limits of `sagix --export out.svg`, beside it in
// bench/export_figures.sh. Given sagix's SVG, it reads back the stroked
// paths (every arrow, the grid and the border, with their colours) and has
// cairo write them again into memory, as sagix has it write them (one-unit
// square-capped lines, the same tolerance), warm and in one process: the
// median of 21 such writes in milliseconds is cairo's own time for the
// picture's strokes, the labels and the paper left out. It then prints every
// number of the file once through snprintf's "%f", the way cairo prints each
// number it writes, and gives the median of 21 rounds: the printing alone.
// Prints "STROKES_MS NUMBERS PRINTING_MS". With a second name it also writes
// cairo's SVG there, for the script to check that its strokes are sagix's.
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "median_ms.h"

namespace {

struct segment {
    char op;      // M, L, C or Z
    double p[6];  // its points: one for M and L, three for C
};

struct stroke {
    double r, g, b;  // 0..1
    std::vector<segment> path;
};

// cairo's path data (M, L, C and Z with absolute points) as segments.
std::vector<segment> segments_of(const std::string& d) {
    std::istringstream in(d);
    std::vector<segment> out;
    std::string op;
    while (in >> op) {
        segment s{op[0], {}};
        const int count = s.op == 'C' ? 6 : s.op == 'Z' ? 0 : 2;
        for (int k = 0; k < count; ++k) in >> s.p[k];
        out.push_back(s);
    }
    return out;
}

std::vector<stroke> strokes_of(const std::string& svg) {
    static const std::regex path(
        "<path style=\"fill:none;[^\"]*stroke:rgb\\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\\);[^\"]*\" "
        "d=\"([^\"]*)\"");
    std::vector<stroke> out;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
         ++it)
        out.push_back({std::stod((*it)[1]) / 100, std::stod((*it)[2]) / 100,
                       std::stod((*it)[3]) / 100, segments_of((*it)[4])});
    return out;
}

void trace(cairo_t* cr, const std::vector<segment>& path) {
    for (const segment& s : path) {
        const double* p = s.p;
        if (s.op == 'M') cairo_move_to(cr, p[0], p[1]);
        if (s.op == 'L') cairo_line_to(cr, p[0], p[1]);
        if (s.op == 'C') cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]);
        if (s.op == 'Z') cairo_close_path(cr);
    }
}

cairo_status_t into_memory(void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void write_strokes(const std::vector<stroke>& strokes, std::string& out) {
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(into_memory, &out, 480, 480);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_tolerance(cr, 1);
    for (const stroke& s : strokes) {
        cairo_set_source_rgb(cr, s.r, s.g, s.b);
        trace(cr, s.path);
        cairo_stroke(cr);
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: svg_floor SAGIX.svg [AGAIN.svg]\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<stroke> strokes = strokes_of(svg);
    if (strokes.empty()) {
        std::fprintf(stderr, "svg_floor: no stroked paths in %s\n", argv[1]);
        return 1;
    }
    std::string out;
    const double stroking = median_ms([&] {
        out.clear();
        write_strokes(strokes, out);
    });

    static const std::regex number("[0-9]+(\\.[0-9]+)?");
    std::vector<double> numbers;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stod(it->str()));
    char buffer[64];
    volatile char seen = 0;  // keeps the printing from being left out
    const double printing = median_ms([&] {
        for (const double v : numbers) {
            std::snprintf(buffer, sizeof buffer, "%f", v);
            seen = buffer[0];
        }
    });

    if (argc > 2) {
        std::FILE* f = std::fopen(argv[2], "wb");
        if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
            return 1;
    }
    std::printf("%.2f %zu %.2f\n", stroking, numbers.size(), printing);
    return 0;
}
