// The window module's entry point: the SDL backend's services for the
// program, and the program's raster device for the backend.
#include "platform/load/services.h"

namespace sagix {

namespace {

const device_services* device = nullptr;

}  // namespace

const std::uint8_t* framebuffer() {
    return device->framebuffer();
}

std::uint32_t frame_version() {
    return device->frame_version();
}

int take_changed_rows(bool rows[screen_h]) {
    return device->take_changed_rows(rows);
}

}  // namespace sagix

SAGIX_MODULE_ENTRY const sagix::window_services* sagix_window_services(
    const sagix::device_services* program) {
    using namespace sagix;
    device = program;
    static const window_services services{
        open_display, close_display,  mouse_reset,         mouse_show,      mouse_hide,
        mouse_read,   mouse_position, mouse_set,           getch,           text_entry,
        text_field,   input_read,     toggle_full_screen,  close_requested, take_close_request,
        drop_waiting, take_drop,      warn_before_leaving, fetch_file,      delay,
        ticks,        exit_program};
    return &services;
}
