#include "platform/key_names.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sagix {
namespace {

// The codes a PC keyboard gives, by SDL's key, as the window must deliver
// them: extended keys as 0 and their scan code.
TEST(KeyNames, EverySdlKeyGivesItsPcCode) {
    const struct {
        SDL_Keycode sym;
        std::vector<int> codes;
    } cases[] = {
        {SDLK_RETURN, {13}},    {SDLK_BACKSPACE, {8}},  {SDLK_TAB, {9}},
        {SDLK_ESCAPE, {27}},    {SDLK_UP, {0, 72}},     {SDLK_LEFT, {0, 75}},
        {SDLK_RIGHT, {0, 77}},  {SDLK_DOWN, {0, 80}},   {SDLK_HOME, {0, 71}},
        {SDLK_END, {0, 79}},    {SDLK_PAGEUP, {0, 73}}, {SDLK_PAGEDOWN, {0, 81}},
        {SDLK_INSERT, {0, 82}}, {SDLK_DELETE, {0, 83}}, {SDLK_F1, {0, 59}},
        {SDLK_F2, {0, 60}},     {SDLK_F5, {0, 63}},     {SDLK_F9, {0, 67}},
        {SDLK_F10, {0, 68}},    {SDLK_F11, {0, 133}},   {SDLK_F12, {0, 134}},
    };
    for (const auto& c : cases) {
        std::vector<std::vector<int>> found;
        for (const key_name& k : key_names)
            if (SDL_GetKeyFromName(k.sdl) == c.sym)
                found.push_back(k.extended ? std::vector<int>{0, k.code}
                                           : std::vector<int>{k.code});
        ASSERT_EQ(found.size(), 1u) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(found[0], c.codes) << SDL_GetKeyName(c.sym);
    }
}

// Every row names a key SDL knows by that name, and no key twice.
TEST(KeyNames, EveryRowNamesOneKeyOfItsOwn) {
    for (const key_name& k : key_names) {
        const SDL_Keycode sym = SDL_GetKeyFromName(k.sdl);
        EXPECT_NE(sym, SDLK_UNKNOWN) << k.sdl;
        EXPECT_EQ(std::string(SDL_GetKeyName(sym)), k.sdl);
        for (const key_name& other : key_names)
            if (&other != &k) {
                EXPECT_NE(std::string(other.web), k.web);
                EXPECT_NE(SDL_GetKeyFromName(other.sdl), sym) << k.sdl;
            }
    }
}

}  // namespace
}  // namespace sagix
