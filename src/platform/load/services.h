// What the program and its modules hand each other. Both sides come from
// the same build: a module is the program's own, not a plug-in interface.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "export/vector.h"
#include "platform/driver.h"
#include "platform/graphics.h"

namespace sagix {

// The window module: the driver services of driver.h, as the SDL backend
// gives them.
struct window_services {
    bool (*open_display)();
    void (*close_display)();
    int (*mouse_reset)();
    void (*mouse_show)();
    void (*mouse_hide)();
    MouseState (*mouse_read)(long long);
    MouseState (*mouse_position)();
    void (*mouse_set)(int, int);
    int (*getch)();
    void (*text_entry)(bool);
    void (*text_field)(int, int, int);
    bool (*input_read)(input&);
    void (*toggle_full_screen)();
    bool (*close_requested)();
    void (*take_close_request)();
    bool (*drop_waiting)();
    std::string (*take_drop)();
    void (*warn_before_leaving)(bool);
    void (*fetch_file)(const char*);
    void (*delay)(int);
    long long (*ticks)();
    void (*exit_program)(int);
};

// What the window reads of the program's raster device.
struct device_services {
    const std::uint8_t* (*framebuffer)();
    std::uint32_t (*frame_version)();
    int (*take_changed_rows)(bool rows[screen_h]);
};

inline constexpr char window_module[] = "sagix-window.so";
inline constexpr char window_entry[] = "sagix_window_services";
using window_entry_type = const window_services* (*)(const device_services*);

// The vector module: put_vector of vector.h, written by cairo.
inline constexpr char vector_module[] = "sagix-vector.so";
inline constexpr char vector_entry[] = "sagix_put_vector";
using vector_entry_type = bool (*)(std::FILE*, vector_format, const scene&, const clip_rect&);

}  // namespace sagix

// A module's entry points are the only names it shows.
#define SAGIX_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
