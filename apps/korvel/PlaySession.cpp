#include "apps/korvel/PlaySession.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "apps/korvel/CommandLine.h"
#include "apps/korvel/GameSession.h"
#include "apps/korvel/MissingPictureReport.h"
#include "apps/korvel/MouseFingers.h"
#include "engine/Director.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudio.h"
#include "engine/render/CairoRenderer.h"
#include "engine/window/Window.h"

namespace korvel {
namespace {

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Neither an X nor a Wayland display is named, and no SDL video driver is asked for.
bool noDisplayNamed() { return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"); }

// Without a display SDL falls back to a video driver that shows nothing; unless that
// driver was asked for by name (SDL_VIDEODRIVER), there is no display to play on.
bool showsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || isSet("SDL_VIDEODRIVER")) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Puts the audio device behind the sound service; without one the game goes on silently
// (no audio device is normal on a server).
void openSound(std::ostream& err) {
    engine::AudioBackend::install(nullptr);  // drop a mixer opened before, if any
    auto device = std::make_unique<engine::MixerAudio>(engine::MixerAudio::Output::Device);
    std::string why;
    if (!device->open(why)) {
        err << "korvel: no sound (" << why << "); playing silently\n";
        return;
    }
    engine::AudioBackend::install(std::move(device));
}

}  // namespace

int PlaySession::run(const Options& options, std::ostream& err) {
    const Settings::Screen screen = options.settings.screen.value_or(
        Settings::Screen{GameSession::kDefaultWidth, GameSession::kDefaultHeight});
    std::string why = "DISPLAY and WAYLAND_DISPLAY are not set";
    std::unique_ptr<engine::Window> window;
    if (!noDisplayNamed()) window = engine::Window::create("korvel", screen.width, screen.height, why);
    if (window && showsNothing()) {
        why = std::string("only the video driver \"") + SDL_GetCurrentVideoDriver() + "\" is there";
        window.reset();
    }
    if (!window) {
        err << "korvel: no display to play on (" << why << "); try `korvel shot SCENE OUT.png` or `korvel run SCRIPT`\n";
        return 1;
    }

    openSound(err);
    const int status = play(options, *window, err);
    engine::AudioBackend::install(nullptr);  // closes the device after the session has ended
    return status;
}

int PlaySession::play(const Options& options, engine::Window& window, std::ostream& err) {
    const MissingPictureReport missingPictures(options.listMissing, err);
    GameSession session;
    if (!session.start({options.store, options.settings, options.scene.empty()})) {
        err << "korvel: start-up failed (see the log above)\n";
        return 1;
    }
    if (!options.scene.empty() && !session.enter(options.scene, nlohmann::json::object())) {
        err << "korvel: no location package offers the scene \"" << options.scene << "\"\n";
        return CommandLine::kUsageStatus;
    }

    // Frames never wait for a picture to be decoded: the loader's workers decode ahead.
    auto renderer = std::make_unique<engine::CairoRenderer>();
    renderer->setDecodeAhead(true);
    engine::CairoRenderer* cairo = renderer.get();
    engine::Director::instance().setRenderer(std::move(renderer));

    MouseFingers fingers(session.screenSize());
    const double frameMs = engine::Director::kFrameSeconds * 1000;
    double due = static_cast<double>(SDL_GetTicks64());
    for (bool quit = false; !quit;) {
        for (const engine::WindowEvent& e : window.pollEvents()) {
            if (e.type == engine::WindowEvent::Type::Quit) quit = true;
            if (e.type == engine::WindowEvent::Type::KeyDown && e.key != engine::WindowEvent::Key::Other)
                session.back();
            for (const MouseFingers::Input& in : fingers.handle(e)) session.touch(in.phase, in.finger, in.point);
        }
        if (quit) break;
        session.step();
        window.present(cairo->surface());

        due += frameMs;
        const double now = static_cast<double>(SDL_GetTicks64());
        if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
        else if (now - due > kMaxLagMs) due = now;
    }
    return 0;
}

}  // namespace korvel
