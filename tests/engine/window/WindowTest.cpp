/*
 * Checks how a window is created, how SDL events become engine events and which pixels a presented
 * frame leaves on show. The translation test feeds hand-built events to Window::translate and
 * needs no window. The other two choose a video driver through SDL_VIDEODRIVER before
 * Window::create and then put the old value back, because the environment belongs to the whole
 * process.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

TEST(WindowTest, WithoutAUsableDisplayCreationReportsAnError) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the text getenv points to; later on, previous only
    // tells a set variable from an unset one.
    std::string saved = previous ? previous : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    std::string error;
    auto window = Window::create("test", 320, 200, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(error.empty());
    if (previous) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_VIDEODRIVER");

    // Cleared so that the message from the failed driver cannot satisfy the check on the zero
    // width.
    error.clear();
    EXPECT_EQ(Window::create("test", 0, 200, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(WindowTest, EventsArriveInEngineTermsWithYFlipped) {
    SDL_Event e{};
    WindowEvent out;

    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 50;
    // SDL counts y down from the top, the engine up from the bottom: with a height of 720, y 50
    // becomes 720 - 50 = 670, and x stays 30.
    ASSERT_TRUE(Window::translate(e, 720, out));
    EXPECT_EQ(out.type, WindowEvent::Type::MouseDown);
    EXPECT_EQ(out.point, Vec2(30, 670));

    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(Window::translate(e, 720, out));

    // SDL_Event is a union, so bytes left by the button event would otherwise be read as motion
    // fields, the held-button state among them.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 700;
    EXPECT_FALSE(Window::translate(e, 720, out));  // no button held: a hover, not a drag
    e.motion.state = SDL_BUTTON_LMASK;
    ASSERT_TRUE(Window::translate(e, 720, out));
    EXPECT_EQ(out.type, WindowEvent::Type::MouseMove);
    EXPECT_EQ(out.point, Vec2(10, 20));

    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.y = 720;
    ASSERT_TRUE(Window::translate(e, 720, out));
    EXPECT_EQ(out.type, WindowEvent::Type::MouseUp);
    EXPECT_EQ(out.point, Vec2(0, 0));

    struct KeyCase {
        SDL_Keycode sym;
        Uint16 mod;
        WindowEvent::Key key;
        bool shift, ctrl;
    };
    const KeyCase keys[] = {{SDLK_ESCAPE, KMOD_NONE, WindowEvent::Key::Escape, false, false},
                            {SDLK_BACKSPACE, KMOD_LSHIFT, WindowEvent::Key::Backspace, true, false},
                            {SDLK_a, KMOD_RCTRL, WindowEvent::Key::Other, false, true}};
    for (const KeyCase& k : keys) {
        e = {};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k.sym;
        e.key.keysym.mod = k.mod;
        ASSERT_TRUE(Window::translate(e, 720, out));
        EXPECT_EQ(out.type, WindowEvent::Type::KeyDown);
        EXPECT_EQ(out.key, k.key);
        EXPECT_EQ(out.shift, k.shift);
        EXPECT_EQ(out.ctrl, k.ctrl);
    }
    // e still holds the last case, which was just accepted, so the repeat mark alone makes the
    // difference.
    e.key.repeat = 1;
    EXPECT_FALSE(Window::translate(e, 720, out));

    e = {};
    e.type = SDL_QUIT;
    ASSERT_TRUE(Window::translate(e, 720, out));
    EXPECT_EQ(out.type, WindowEvent::Type::Quit);
}

// The frames are painted on the CPU, so the window copies them with SDL's software
// renderer onto its own framebuffer rather than loading a GL driver for it; what it
// shows is the frame, pixel for pixel.
TEST(WindowTest, ShowsFramesWithTheSoftwareRendererOnItsOwnFramebuffer) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::unsetenv("SDL_RENDER_DRIVER");
    ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    std::string error;
    auto window = Window::create("software test", 64, 48, error);
    if (previous) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_VIDEODRIVER");
    if (!window) GTEST_SKIP() << "no in-memory window here: " << error;

    SDL_Window* shown = nullptr;
    // The SDL window is found by its title among ids 1 to 63; an id not in use yields null and is
    // passed over.
    for (Uint32 id = 1; id < 64 && !shown; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w && std::strcmp(SDL_GetWindowTitle(w), "software test") == 0) shown = w;
    }
    ASSERT_TRUE(shown);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(shown), &info), 0);
    EXPECT_STREQ(info.name, "software");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");

    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 48);
    cairo_t* cr = cairo_create(frame);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
    cairo_paint(cr);
    // The rectangle lies off centre, covering rows 5 to 34 of 48, and its red and blue differ, so
    // a flipped, shifted or channel-swapped copy would not match.
    cairo_set_source_rgb(cr, 1, 0.5, 0);
    cairo_rectangle(cr, 10, 5, 20, 30);
    cairo_fill(cr);
    cairo_destroy(cr);
    window->present(frame);
    const std::vector<std::uint32_t> pixels = window->shownPixels();
    ASSERT_EQ(pixels.size(), 64u * 48u);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame));
    // Cairo gives the stride in bytes; divided by 4 it counts pixels, including any padding at the
    // end of a row.
    const int stride = cairo_image_surface_get_stride(frame) / 4;
    std::size_t different = 0;
    // The mask drops the alpha byte, so only colour is compared.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            different += (pixels[static_cast<std::size_t>(y) * 64 + x] & 0xFFFFFF) != (data[y * stride + x] & 0xFFFFFF);
    EXPECT_EQ(different, 0u);
    cairo_surface_destroy(frame);
}

}  // namespace
}  // namespace engine
