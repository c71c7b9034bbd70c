// A listener the raster device tells of its drawing calls while one is set:
// the vector pictures are made from what it hears, so they come from the
// same calls that draw the screen. Colours arrive as the device shows them
// (low four bits); each call comes with the clip rectangle in force and with
// its arguments as the caller passed them, before any clipping. putimage is
// not told: it puts saved pixels back rather than drawing.
#pragma once

namespace sagix {

struct clip_rect {
    int l, t, r, b;  // both corners included, on the screen
};

class draw_hook {
   public:
    virtual void bar(int l, int t, int r, int b, int colour, const clip_rect& clip) = 0;
    virtual void line(int x1, int y1, int x2, int y2, int colour, const clip_rect& clip) = 0;
    virtual void circle(int x, int y, int radius, int colour, const clip_rect& clip) = 0;
    virtual void text(int x, int y, const char* s, int colour, const clip_rect& clip) = 0;
    virtual void pixel(int x, int y, int colour, const clip_rect& clip) = 0;
    // The calls between a begin and the next end draw one figure, an arrow.
    virtual void figure(bool begins) = 0;

   protected:
    ~draw_hook() = default;
};

// The listener from now on; null for none, as at the start.
void set_draw_hook(draw_hook* hook);

// Marks the drawing calls that make one figure; drawing nothing itself.
void begin_figure();
void end_figure();

}  // namespace sagix
