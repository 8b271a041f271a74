/*
 * Lets packages supply their own layers through a table shared by all shells, keyed by scene and
 * layer name. createLayer looks there at the moment a layer is made, so a factory must be set
 * before its scene is rendered.
 */
#include "startup/ShellScene.h"

#include <map>
#include <utility>

#include "common/tool/Tool.h"
#include "zk/services/Advert.h"
#include "zk/services/Globals.h"

namespace startup {
namespace {

std::map<std::pair<std::string, std::string>, ShellScene::LayerFactory>& factories() {
    static std::map<std::pair<std::string, std::string>, ShellScene::LayerFactory> f;
    return f;
}

}  // namespace

void ShellScene::setLayerFactory(const std::string& sceneName, const std::string& layerName, LayerFactory factory) {
    // A later call for the same pair replaces the factory, and an empty one brings the framework's
    // layer back.
    factories()[{sceneName, layerName}] = std::move(factory);
}

void ShellScene::clearLayerFactories() { factories().clear(); }

std::shared_ptr<engine::Node> ShellScene::createLayer(const std::string& name) {
    auto it = factories().find({getName(), name});
    if (it != factories().end() && it->second) return it->second();
    return common::BaseScene::createLayer(name);
}

void ShellScene::onRender() {
    // Must come before the base's onRender, which builds the location that reads this state.
    zk::Globals::instance().KORVEL_FESTIVAL_STATE = common::Tool::getNowFestival();
    common::BaseScene::onRender();
}

void ShellScene::onEnter() {
    common::BaseScene::onEnter();
    zk::Advert::instance().ignoreForDrag(getName(), isIgnoreAdForDrag());
}

}  // namespace startup
