// The 16-colour raster device: one 640 x 480 framebuffer of colour numbers and
// the drawing routines the program calls, under their classic names.
//
// Every rectangle includes both corners. Every drawing operation clips to the
// clip rectangle, which is the whole screen unless set otherwise, so callers
// may pass any int coordinates; a line is clipped before it is rasterised.
// Colour numbers are taken by their low four bits, so 16 shows as 0, 17 as 1
// and so on.
#pragma once

#include <cstdint>

namespace sagix {

constexpr int screen_w = 640;
constexpr int screen_h = 480;

// 0xRRGGBB of the standard 16 colours; shared by the window, the BMP header
// template and the splash generator.
extern const std::uint32_t palette[16];

// Starting and ending the device. Finding a display is the driver's business
// (open_display in driver.h): the program's start tells initgraph in *gdriver
// what it found, detect when a display opened and not_detected when none did.
// On a display initgraph clears the screen and the settings, gives the
// driver and mode it runs in and sets graphresult to 0; without one,
// graphresult is not_detected. closegraph ends the device's session:
// graphresult is no_session until the next initgraph.
constexpr int detect = 0;
constexpr int not_detected = -2;
constexpr int no_session = -1;

void initgraph(int* gdriver, int* gmode, const char* path);
int graphresult();
void closegraph();

void setcolor(int c);
void setfillstyle(int style, int c);  // only the solid style exists

void bar(int l, int t, int r, int b);
void line(int x1, int y1, int x2, int y2);
void rectangle(int l, int t, int r, int b);
void circle(int x, int y, int radius);

// The device coordinates of a drawn arrow.
struct arrow_ends {
    int sx, sy;          // the start
    bool circle;         // spoint is 1
    int radius;          // of the start circle
    int tx, ty;          // the tip
    int ax, ay, bx, by;  // far ends of the strokes at a + half_angle and a - half_angle
    bool operator==(const arrow_ends&) const = default;
};

// An arrow as one figure: the start circle when it has one, the shaft from
// the start to the tip, then the strokes from the tip to (ax, ay) and to
// (bx, by). The same pixels as those circle and line calls one after the
// other, and a listener hears it as those calls between begin_figure and
// end_figure.
void arrow(const arrow_ends& e);
void outtextxy(int x, int y, const char* s);
int textwidth(const char* s);  // 8 pixels a character

// Drawing lands only inside this rectangle, exactly as it lands only on the
// screen: a shape clipped at x = 160 keeps the pixels it has at x >= 160 when
// drawn unclipped. The corners may come in either order; the rectangle is cut
// to the screen. Reads (getpixel, getimage) are not clipped.
void set_clip(int l, int t, int r, int b);
void clip_to_screen();  // the start state, which clear_device also restores

// The box drawing can show in: the clip rectangle, or the whole plane while
// a listener is set, as it hears everything. Kept by the device; read
// inline, as a repaint asks it once or twice for every record.
struct show_box {
    double l, t, r, b;
};
extern const show_box& shown;

// Whether drawing that stays inside the box x in [l, r], y in [t, b] can
// change a pixel or be heard: false only while no listener is set and the
// box misses the clip rectangle. A NaN bound rules nothing out.
inline bool may_show(double l, double t, double r, double b) {
    return !(r < shown.l || l > shown.r || b < shown.t || t > shown.b);
}

int getpixel(int x, int y);  // 0..15; 0 off the screen
void putpixel(int x, int y, int c);

// An image is a 4-byte header (width and height as little-endian 16-bit
// numbers) followed by one byte per pixel, row by row.
int imagesize(int l, int t, int r, int b);
void getimage(int l, int t, int r, int b, void* buf);
void putimage(int x, int y, const void* buf, int op);  // op 0: copy

// For the backends, the tests and whole-line readers: the pixels, a counter
// that moves whenever they change, and a way to start from a black screen
// with default settings.
const std::uint8_t* framebuffer();
std::uint32_t frame_version();

// The rows that drawing may have changed since the last call: sets rows[k]
// (screen_h of them) for each such row k and clears the rest, forgets them,
// and returns how many there were. A backend takes them when it shows the
// framebuffer, and converts only those rows.
int take_changed_rows(bool rows[screen_h]);
void clear_device();

}  // namespace sagix
