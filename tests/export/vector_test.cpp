// .BMP with a name ending in ".svg" or ".pdf": the plot as a vector picture,
// checked with the tools people open such files with: xmllint reads the
// SVG, rsvg-convert and pdftoppm turn the pictures back into pixels, which
// lie where the screen's do; pdfinfo reads the page.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/program.h"
#include "export/bmp.h"
#include "export/scene.h"
#include "export/vector.h"
#include "plot/clip.h"
#include "plot/field.h"
#include "records/files.h"
#include "settings/options.h"
#include "state/state.h"
#include "support/child.h"
#include "support/failure_panel.h"
#include "support/png_file.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "ui/request.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;
using test::files_here;
using test::write_file;

constexpr test::rect panel = test::request_panel;
using test::failure_panel;

// The standard VGA colours, written out here rather than taken from the device.
constexpr std::array<std::uint32_t, 16> vga = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// What a command printed on its standard output, and whether it succeeded.
std::pair<bool, std::string> run(const std::string& command) {
    const int status = std::system((command + " >out.txt 2>err.txt").c_str());
    return {status == 0, test::read_file("out.txt")};
}

// The palette colour nearest to rgb.
int nearest(std::uint32_t rgb) {
    int best = 0;
    long best_d = -1;
    for (int c = 0; c < 16; ++c) {
        long d = 0;
        for (const int shift : {16, 8, 0}) {
            const long diff = long(rgb >> shift & 0xFF) - long(vga[c] >> shift & 0xFF);
            d += diff * diff;
        }
        if (best_d < 0 || d < best_d) best = c, best_d = d;
    }
    return best;
}

// The pixels of colour c in a 480 x 480 picture, as 0/1, row by row.
std::vector<char> mask_of(const test::pixels& colours, int c) {
    std::vector<char> out(colours.size());
    for (std::size_t k = 0; k < colours.size(); ++k) out[k] = colours[k] == c;
    return out;
}

// How many pixels set in a have none set in b within one pixel.
int strays(const std::vector<char>& a, const std::vector<char>& b) {
    int count = 0;
    for (int py = 0; py < 480; ++py)
        for (int px = 0; px < 480; ++px) {
            if (!a[py * 480 + px]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int qx = px + dx, qy = py + dy;
                    near = qx >= 0 && qx < 480 && qy >= 0 && qy < 480 && b[qy * 480 + qx];
                }
            count += !near;
        }
    return count;
}

// A rasterised picture's pixels as their nearest palette colours.
test::pixels nearest_colours(const test::png_picture& p) {
    test::pixels out;
    for (const std::uint32_t rgb : p.rgb) out.push_back(static_cast<std::uint8_t>(nearest(rgb)));
    return out;
}

class Vector : public test::InTempDir {
   protected:
    void SetUp() override {
        test::InTempDir::SetUp();
        setup();
        repaint();
    }

    void export_as(const std::string& name) {
        script::enter(name);
        script::click(0, 470);
        bmp();
    }
};

void load_field(const char* name, const char* text) {
    write_file(name, text);
    script::enter(name);
    load();
}

// A picture turned back into pixels by the tool for its format, each pixel
// as its nearest palette colour; empty when the tool failed.
test::pixels rasterised(const std::string& name) {
    const bool svg = name.ends_with(".svg") || name.ends_with(".SVG");
    const std::string command = svg ? "rsvg-convert -w 480 -h 480 -o seen.png '" + name + "'"
                                    : "pdftoppm -r 72 -png -singlefile '" + name + "' seen";
    if (!run(command).first) return {};
    const test::png_picture got = test::read_png("seen.png");
    if (!got.read || got.w != 480 || got.h != 480) return {};
    return nearest_colours(got);
}

// The pixels of colour c in the picture lie within one pixel of those on
// the screen, and those on the screen within one pixel of the picture's,
// for all but one in fifty: antialiasing makes a few pixels of a slanting
// line blend with the paper. An arrow moved by two pixels leaves far more.
::testing::AssertionResult lies_on(const test::pixels& seen, const test::pixels& screen, int c) {
    if (seen.size() != screen.size()) return ::testing::AssertionFailure() << "no picture";
    const std::vector<char> a = mask_of(seen, c), b = mask_of(screen, c);
    const int lit = static_cast<int>(std::count(b.begin(), b.end(), 1));
    const int off = strays(a, b), missing = strays(b, a);
    if (lit > 0 && off * 50 <= lit && missing * 50 <= lit) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << lit << " pixels of colour " << c << " on the screen; " << off
           << " in the picture lie off them, " << missing << " have none in the picture";
}

// The paths of a picture stroked in colour c (cairo writes its colours as
// percentages).
int paths_stroked_in(const std::string& svg, int c) {
    static const std::regex path("<path[^>]*stroke:rgb\\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\\)");
    int count = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
         ++it) {
        std::uint32_t rgb = 0;
        for (int k = 1; k <= 3; ++k)
            rgb = rgb << 8 | static_cast<std::uint32_t>(std::lround(std::stod((*it)[k]) * 2.55));
        count += rgb == vga[c];
    }
    return count;
}

struct view_case {
    const char* what;
    std::function<void()> show;
    int arrows;  // records drawn
};

const view_case views[] = {
    {"a loaded field",
     [] { load_field("field.txt", "1 1 2 0.5\n3 4 -1 1\n5 2 0 -2\n7.5 6 -2 -1\n2 8 3 3\n"); }, 5},
    {"RADIAL mode",
     [] { load_field("ring.rad", "1 0 1 1\n2 90 -1 0.5\n3 200 0.5 -2\n4 300 1 0\n"); }, 4},
    {"other colours, no border, start points or labels",
     [] {
         load_field("field.txt", "1 1 2 0.5\n3 4 -1 1\n5 2 0 -2\n");
         for (auto step :
              {pen_color, paper_color, grid_color, border_line, start_point, coordinates})
             step();
     },
     3},
};

TEST_F(Vector, PicturesLieOnTheScreensPixelsAndTheScreenIsDrawnAgain) {
    for (const view_case& c : views) {
        c.show();
        const test::pixels before = test::grab(test::plot_area);
        for (const char* name : {"PLOT.svg", "PLOT.pdf"}) {
            export_as(name);
            EXPECT_TRUE(lies_on(rasterised(name), before, pencolor & 15)) << c.what << ", " << name;
            EXPECT_TRUE(test::shows(test::plot_area, before)) << c.what << ", " << name;
        }
    }
}

// The comparison above is strict enough to see one arrow two pixels off.
TEST_F(Vector, AnArrowTwoPixelsOffFailsTheComparison) {
    views[0].show();
    export_as("PLOT.svg");
    const test::pixels seen = rasterised("PLOT.svg");
    for (const auto& [dx, dy] : {std::pair{2, 0}, {0, 2}, {-2, 0}, {0, -2}}) {
        x[3] += dx / zoom;
        y[3] += dy / zoom;
        repaint();
        EXPECT_FALSE(lies_on(seen, test::grab(test::plot_area), pencolor)) << dx << "," << dy;
        x[3] -= dx / zoom;
        y[3] -= dy / zoom;
    }
    repaint();
    EXPECT_TRUE(lies_on(seen, test::grab(test::plot_area), pencolor));
}

TEST_F(Vector, SvgIsValidXmlWithOnePathForEveryArrowDrawn) {
    for (const view_case& c : views) {
        c.show();
        export_as("PLOT.svg");
        EXPECT_TRUE(run("xmllint --noout PLOT.svg").first) << c.what;
        EXPECT_EQ(paths_stroked_in(test::read_file("PLOT.svg"), pencolor & 15), c.arrows) << c.what;
        const std::string head = test::read_file("PLOT.svg").substr(0, 300);
        EXPECT_THAT(head, testing::HasSubstr("viewBox=\"0 0 480 480\"")) << c.what;
    }
}

// One page of 480 x 480 points, with the grid labels as text.
TEST_F(Vector, PdfIsOnePageOf480PointsWithTheLabelsAsText) {
    views[0].show();
    export_as("PLOT.pdf");
    const auto [read, info] = run("pdfinfo PLOT.pdf");
    ASSERT_TRUE(read);
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +480 x 480 pts"));
    const auto [extracted, text] = run("pdftotext PLOT.pdf -");
    ASSERT_TRUE(extracted);
    for (const char* label : {"0.00", "1.00", "9.00"})
        EXPECT_THAT(text, testing::HasSubstr(label)) << label;
}

// The ending in any case; the name kept exactly; no BMP.HDR needed.
TEST_F(Vector, NameEndingInSvgOrPdfInAnyCaseIsWrittenAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"A.SVG", "<svg"}, {"a.svg", "<svg"}, {"b.Svg", "<svg"},
        {"C.PDF", "%PDF"}, {"c.pdf", "%PDF"}, {"d.pDf", "%PDF"},
    };
    for (const auto& [typed, start] : cases) {
        export_as(typed);
        EXPECT_THAT(test::read_file(typed).substr(0, 200), testing::HasSubstr(start)) << typed;
        EXPECT_EQ(files_here(), std::vector<std::string>{typed}) << typed;
        fs::remove(typed);
    }
}

TEST_F(Vector, FailedWriteShowsTheErrorAndLeavesTheOldFile) {
    for (const char* name : {"PIC.svg", "PIC.pdf"}) {
        write_file(name, "old picture");
        EXPECT_EQ(test::in_child([name] {
                      const rlimit small{100, 100};
                      if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
                      script::enter(name);
                      try {
                          bmp();
                      } catch (const script::script_end&) {
                          const std::string message = std::string(name) + " file write error";
                          return test::shows(panel, failure_panel(message.c_str())) ? 0 : 11;
                      }
                      return 12;
                  }),
                  0)
            << name;
        EXPECT_EQ(test::read_file(name), "old picture") << name;
        EXPECT_EQ(files_here(), std::vector<std::string>{name}) << name;
        fs::remove(name);
    }
}

// Shapes far beyond the screen, or of one point, drawn by the device and
// replayed into an SVG and a PDF of the plot area: each picture shows what
// the screen does.
TEST_F(Vector, ExtremeShapesAreReplayedAsTheDeviceDrewThem) {
    struct shape_case {
        const char* what;
        std::function<void()> draw;
    };
    const shape_case cases[] = {
        {"a circle of radius 100000 touching the middle", [] { circle(400, 100240, 100000); }},
        {"a line to (10^9, 10^9)", [] { line(200, 100, 1000000000, 1000000000); }},
        {"a line across, from -10^9 to 10^9", [] { line(-1000000000, 200, 1000000000, 260); }},
        {"a bar from -10^9 to 10^9", [] { bar(-1000000000, 100, 1000000000, 110); }},
        {"text running off the right edge", [] { outtextxy(600, 300, "12.34"); }},
        {"text over the left edge of the plot area", [] { outtextxy(150, 300, "12.34"); }},
        {"one pixel", [] { putpixel(300, 300, 14); }},
        {"a line of one point", [] { line(350, 350, 350, 350); }},
        {"a circle of radius 0 and one of 1", [] { circle(250, 250, 0), circle(260, 250, 1); }},
    };
    for (const shape_case& c : cases) {
        clear_device();
        scene drawing;
        {
            const recording on(drawing);
            const plot_clip inside;
            setcolor(14);
            setfillstyle(1, 14);
            c.draw();
        }
        for (const auto& [name, format] :
             {std::pair{"shape.svg", vector_format::svg}, {"shape.pdf", vector_format::pdf}}) {
            std::FILE* f = std::fopen(name, "wb");
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(put_vector(f, format, drawing, {160, 0, 639, 479}))
                << c.what << ", " << name;
            ASSERT_EQ(std::fclose(f), 0);
            EXPECT_TRUE(lies_on(rasterised(name), test::grab(test::plot_area), 14))
                << c.what << ", " << name;
        }
    }
}

}  // namespace
}  // namespace sagix
