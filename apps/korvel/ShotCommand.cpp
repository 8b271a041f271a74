#include "apps/korvel/ShotCommand.h"

#include <cairo.h>

#include <memory>

#include "apps/korvel/CommandLine.h"
#include "apps/korvel/GameSession.h"
#include "apps/korvel/MissingPictureReport.h"
#include "apps/korvel/ScriptFile.h"
#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptRunner.h"
#include "engine/Director.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/PictureLoader.h"

namespace korvel {

int ShotCommand::run(const Options& options, std::ostream& err) {
    // Every line is read before anything runs; then the script is read again as it runs.
    Settings settings;
    if (!options.script.empty()) {
        std::optional<Settings> checked = ScriptFile::check(options.script, true, err);
        if (!checked) return CommandLine::kUsageStatus;
        settings = *checked;
    }

    const MissingPictureReport missingPictures(options.listMissing, err);
    GameSession session;
    if (!session.start({options.store, options.settings.over(settings), false})) {
        err << "korvel: start-up failed (see the log above)\n";
        return 1;
    }
    if (!session.enter(options.scene, nlohmann::json::object())) {
        err << "korvel: no location package offers the scene \"" << options.scene << "\"\n";
        return CommandLine::kUsageStatus;
    }
    ScriptRunner runner(session, nullptr);
    try {
        if (!options.script.empty() &&
            !ScriptFile::each(options.script, true, err, [&](const ScriptCommand& c) { runner.run(c); }))
            return CommandLine::kUsageStatus;
    } catch (const ScriptLineError& e) {
        ScriptFile::report(options.script, e.line(), e.message(), err);
        return CommandLine::kUsageStatus;
    }

    // Only the last frame is drawn: the run before it needs no pixels.
    auto renderer = std::make_unique<engine::CairoRenderer>();
    engine::CairoRenderer* cairo = renderer.get();
    engine::Director::instance().setRenderer(std::move(renderer));
    // The pictures on screen are decoded side by side on the loader's workers first
    // (a frame drawn only to ask for them); the shot's own frame then waits for every
    // picture it still lacks, so it shows them all.
    cairo->setDecodeAhead(true);
    engine::Director::instance().drawFrame();
    engine::PictureLoader::instance().waitIdle();
    cairo->setDecodeAhead(false);
    session.step();

    cairo_surface_t* frame = cairo->surface();
    const cairo_status_t status =
        frame ? cairo_surface_write_to_png(frame, options.out.c_str()) : CAIRO_STATUS_NULL_POINTER;
    if (status != CAIRO_STATUS_SUCCESS) {
        err << "korvel: cannot write " << options.out.string() << ": " << cairo_status_to_string(status) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace korvel
