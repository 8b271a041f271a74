/*
 * Reads the floor and the floor-change values from the parameters, then chooses the main layer and
 * the preload list from them and the global state. The constructor step raises the guide stage
 * before createLayer asks whether the guide is pending.
 */
#include "locations/korvel_mall/app/select/scene/SelectScene.h"

#include <algorithm>

#include "common/records/Params.h"
#include "engine/Log.h"
#include "locations/korvel_mall/app/select/ResourcesInfos.h"
#include "locations/korvel_mall/app/select/layer/MainbLayer.h"
#include "zk/services/Globals.h"

namespace korvel_mall {

void SelectScene::ctor(const nlohmann::json& params) {
    startup::ShellScene::ctor(params);
    using common::Params;
    // A stage stored by an earlier start counts as much as this run's.
    zk::Globals& g = zk::Globals::instance();
    g.KORVEL_NEWUSER_GUIDE_STAGE = std::max(g.KORVEL_NEWUSER_GUIDE_STAGE, hubguide::Main::storedStage());
    _nowIndex = Params::integer(_params, "nowIndex", kDefaultFloor);
    // Only floors below 1 are replaced here; one above the top stays in _nowIndex as given.
    if (_nowIndex < 1) {
        engine::Log::warning("select: floor " + std::to_string(_nowIndex) + " does not exist; floor " +
                             std::to_string(kDefaultFloor) + " is opened");
        _nowIndex = kDefaultFloor;
    }
    _arriveFloor = Params::boolean(_params, "arriveFloor", false);
    _isFadeWhite = Params::boolean(_params, "isFadeWhite", false);
    _isMulChange = Params::boolean(_params, "isMulChange", false);
    _downTag = Params::boolean(_params, "downTag", false);
    _hasNowBgPoint = Params::point(_params, "nowBgPoint").has_value();
}

std::shared_ptr<engine::Node> SelectScene::createLayer(const std::string& name) {
    if (name == "main" && hubguide::Main::guidePending()) return std::make_shared<hubguide::Main>();
    return startup::ShellScene::createLayer(name);
}

const std::vector<common::PreloadEntry>& SelectScene::getResourcesInfos() const {
    const int top = zk::Globals::instance().HIDE_FLOOR4 ? 3 : 4;
    // The cap applies to the list alone: with floor 4 hidden, _nowIndex 4 gets the list of floor 3
    // but stays 4. The next call overwrites the list behind the returned reference.
    _resources = ResourcesInfos::getRessourcesInfo(_nowIndex > top ? top : _nowIndex);
    return _resources;
}

}  // namespace korvel_mall
