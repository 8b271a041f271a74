#include "engine/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(WindowTest, WithoutAUsableDisplayCreationReportsAnError) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    std::string saved = previous ? previous : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    std::string error;
    auto window = Window::create("test", 320, 200, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(error.empty());
    if (previous) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_VIDEODRIVER");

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
    ASSERT_TRUE(Window::translate(e, 720, out));
    EXPECT_EQ(out.type, WindowEvent::Type::MouseDown);
    EXPECT_EQ(out.point, Vec2(30, 670));

    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(Window::translate(e, 720, out));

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
    e.key.repeat = 1;
    EXPECT_FALSE(Window::translate(e, 720, out));

    e = {};
    e.type = SDL_QUIT;
    ASSERT_TRUE(Window::translate(e, 720, out));
    EXPECT_EQ(out.type, WindowEvent::Type::Quit);
}

}  // namespace
}  // namespace engine
