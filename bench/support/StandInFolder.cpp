#include "bench/support/StandInFolder.h"

#include <system_error>

#include "common/scenes/SceneRouter.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "support/StandInArt.h"

namespace bench {

int writeStandInFolder(const std::filesystem::path& folder, const std::vector<Visit>& visits) {
    engine::Director& d = engine::Director::instance();
    for (const Visit& v : visits) {
        const engine::Scene* before = d.getRunningScene();
        common::SceneRouter::instance().enter(v.scene, v.params, 0);
        // Waits at most four steps for the running scene to change, then goes on either way.
        for (int i = 0; i < 4 && d.getRunningScene() == before; ++i) d.step();
        d.stepFrames(2);
        d.replaceScene(engine::Scene::create());
        d.stepFrames(2);
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return -1;
    std::filesystem::copy(std::filesystem::path(engine::FileUtils::instance().resourceRoot()) / "res", folder / "res",
                          std::filesystem::copy_options::recursive, ec);
    if (ec) return -1;
    return support::StandInArt::write(folder, engine::TextureCache::instance().missingPictures());
}

}  // namespace bench
