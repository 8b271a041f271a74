#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

// What the window reports, already in engine terms: points in screen points with the
// origin at the lower left (y up), as touches expect them.
struct WindowEvent {
    enum class Type { MouseDown, MouseMove, MouseUp, KeyDown, Quit };
    enum class Key { Other, Escape, Backspace };
    Type type = Type::Quit;
    Vec2 point;              // mouse events
    Key key = Key::Other;    // key presses
    bool shift = false, ctrl = false, alt = false;  // modifiers held at the event
};

// A desktop window (SDL2) showing the frames a CairoRenderer draws. The picture is
// scaled to the window, keeping its proportions.
class Window {
public:
    // A window showing pictures of width × height points. nullptr, with the reason in
    // `error`, when no window can be made (no display, for instance).
    static std::unique_ptr<Window> create(const std::string& title, int width, int height, std::string& error);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows an ARGB32 image surface of the window's picture size; other sizes are
    // scaled. Does nothing for a null or unusable surface.
    void present(cairo_surface_t* surface);
    // The pixels the window shows for the last presented picture, at the picture's
    // size, as ARGB8888 words row by row from the top (empty when nothing was shown or
    // the pixels cannot be read back).
    std::vector<std::uint32_t> shownPixels();
    // Takes every waiting SDL event and returns those the engine uses, in order.
    std::vector<WindowEvent> pollEvents();
    // The engine event for one SDL event, for a picture `pictureHeight` points high;
    // false for an event the engine does not use.
    static bool translate(const SDL_Event& event, int pictureHeight, WindowEvent& out);

private:
    Window(SDL_Window* window, SDL_Renderer* renderer, int height);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _height = 0;
    int _textureWidth = 0;
    int _textureHeight = 0;
};

}  // namespace engine
