/*
 * Installs the new game object before the data-config runs; an empty data-config is skipped.
 */
#include "startup/PackageBootstrap.h"

#include "zk/game/GameBase.h"

namespace startup {

void PackageBootstrap::run(const std::function<void()>& dataConfig) {
    auto game = zk::GameBase::installNew();
    game->setTAG("game");
    if (dataConfig) dataConfig();
}

}  // namespace startup
