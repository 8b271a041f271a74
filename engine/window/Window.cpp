#include "engine/window/Window.h"

#include <SDL.h>

namespace engine {
namespace {

void readModifiers(Uint16 mod, WindowEvent& e) {
    e.shift = (mod & KMOD_SHIFT) != 0;
    e.ctrl = (mod & KMOD_CTRL) != 0;
    e.alt = (mod & KMOD_ALT) != 0;
}

}  // namespace

std::unique_ptr<Window> Window::create(const std::string& title, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "window size must be positive";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot make a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Every frame is painted by Cairo on the CPU: the window only copies it to the screen.
    // SDL's software renderer does that on the window's own framebuffer (on X11 a shared
    // memory image) without loading a GL driver, whose libraries alone take about 60 MB
    // of the process where the GL is itself in software (Mesa's, under Xvfb). Without the
    // hint SDL would back the framebuffer with a GL texture. Where SDL cannot give the
    // window a framebuffer of its own, SDL's own pick of renderer draws instead; the
    // environment's SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Mouse positions arrive in picture points, whatever the window's size.
    SDL_RenderSetLogicalSize(renderer, width, height);
    return std::unique_ptr<Window>(new Window(window, renderer, height));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, int height)
    : _window(window), _renderer(renderer), _height(height) {}

Window::~Window() {
    if (_texture) SDL_DestroyTexture(_texture);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return;
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    if (!_texture || w != _textureWidth || h != _textureHeight) {
        if (_texture) SDL_DestroyTexture(_texture);
        // Cairo's ARGB32 is a native-endian 32-bit word, which SDL calls ARGB8888.
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!_texture) return;
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        _textureWidth = w;
        _textureHeight = h;
    }
    cairo_surface_flush(surface);
    SDL_UpdateTexture(_texture, nullptr, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

std::vector<std::uint32_t> Window::shownPixels() {
    if (!_texture) return {};
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(_renderer, &w, &h);
    if (w <= 0 || h <= 0) return {};
    // Drawn again as present() draws it, then read back before anything replaces it.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return {};
    return pixels;
}

bool Window::translate(const SDL_Event& event, int pictureHeight, WindowEvent& out) {
    out = {};
    auto atMouse = [&](int x, int y) { out.point = {static_cast<double>(x), static_cast<double>(pictureHeight - y)}; };
    switch (event.type) {
        case SDL_QUIT:
            out.type = WindowEvent::Type::Quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            out.type = event.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::MouseDown : WindowEvent::Type::MouseUp;
            atMouse(event.button.x, event.button.y);
            readModifiers(static_cast<Uint16>(SDL_GetModState()), out);
            return true;
        case SDL_MOUSEMOTION:
            // Only drags matter: touches have no hover.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return false;
            out.type = WindowEvent::Type::MouseMove;
            atMouse(event.motion.x, event.motion.y);
            readModifiers(static_cast<Uint16>(SDL_GetModState()), out);
            return true;
        case SDL_KEYDOWN:
            if (event.key.repeat) return false;
            out.type = WindowEvent::Type::KeyDown;
            if (event.key.keysym.sym == SDLK_ESCAPE) out.key = WindowEvent::Key::Escape;
            else if (event.key.keysym.sym == SDLK_BACKSPACE || event.key.keysym.sym == SDLK_AC_BACK)
                out.key = WindowEvent::Key::Backspace;
            readModifiers(event.key.keysym.mod, out);
            return true;
        default:
            return false;
    }
}

std::vector<WindowEvent> Window::pollEvents() {
    std::vector<WindowEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        WindowEvent e;
        if (translate(event, _height, e)) out.push_back(e);
    }
    return out;
}

}  // namespace engine
