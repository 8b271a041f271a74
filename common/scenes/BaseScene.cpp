#include "common/scenes/BaseScene.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "common/layers/BaseButtonLayer.h"
#include "common/layers/BaseMainLayer.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/TextureCache.h"

namespace common {

BaseScene::BaseScene(std::string sceneName) { setName(std::move(sceneName)); }

nlohmann::json BaseScene::assertParameters(const nlohmann::json& params) const {
    nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
    if (!params.is_object() && !params.is_null())
        engine::Log::warning(getName() + ": scene parameters are not a table; defaults are used");
    if (p.contains("nowBgPoint") && !Params::point(p, "nowBgPoint")) {
        engine::Log::warning(getName() + ": nowBgPoint is not a point; the default start is used");
        p.erase("nowBgPoint");
    }
    if (p.contains("isReset") && !p["isReset"].is_boolean()) {
        engine::Log::warning(getName() + ": isReset is not a flag; false is used");
        p.erase("isReset");
    }
    return p;
}

void BaseScene::ctor(const nlohmann::json& params) {
    zk::Class<engine::Scene>::ctor(params);
    _params = assertParameters(params);
    _nowBgPoint = Params::point(_params, "nowBgPoint", getDefaultStartPoint());
    _isReset = Params::boolean(_params, "isReset", false);
}

const std::vector<PreloadEntry>& BaseScene::getResourcesInfos() const {
    static const std::vector<PreloadEntry> kNone;
    return kNone;
}

void BaseScene::preload() {
    // The location left behind has let go of its pictures by now (a scene change makes
    // the new scene after the old one is gone): they are released before this one
    // decodes its own, except those its preload list names.
    const std::vector<PreloadEntry>& entries = getResourcesInfos();
    // The pictures' file names are made once, for the set kept and for the loading.
    std::vector<std::string> pictures;
    pictures.reserve(entries.size());
    for (const PreloadEntry& e : entries)
        if (e.kind == "image") pictures.push_back(e.path + ".png");
    const std::unordered_set<std::string> keep(pictures.begin(), pictures.end());
    // Nothing asked for by the location left is decoded any more.
    engine::PictureLoader::instance().cancelAll();
    engine::TextureCache::instance().releaseUnused(keep);
    // A renderer that decodes ahead gets the list decoded on the loader's workers, in
    // its order, behind what comes on screen first; otherwise a picture is decoded when
    // it is first drawn.
    const bool ahead = engine::Director::instance().renderer().decodesAhead();
    double order = 0;
    for (const std::string& picture : pictures) {
        std::shared_ptr<engine::Texture> t = engine::TextureCache::instance().addImage(picture);
        if (ahead) engine::PictureLoader::instance().request(t, engine::PictureLoader::Need::Preload, order++);
    }
    _preloaded += static_cast<int>(entries.size());
}

void BaseScene::onRender() {
    zk::Class<engine::Scene>::onRender();
    preload();
    int z = 0;
    for (const std::string& name : getLayerNames()) {
        std::shared_ptr<engine::Node> layer = createLayer(name);
        if (!layer) continue;
        auto* zl = dynamic_cast<zk::Class<engine::Node>*>(layer.get());
        if (auto main = std::dynamic_pointer_cast<BaseMainLayer>(layer)) {
            main->_isReset = _isReset;
            main->_sceneName = getName();
            addChild(layer, z++);
            if (zl) zl->ctor(_params);
            ZimoTool::instance().setMainLayer(main);
        } else {
            addChild(layer, z++);
            if (zl) zl->ctor(_params);
        }
        if (zl) zl->onRender();
        _layers.emplace_back(name, layer);
    }
}

void BaseScene::onEnterTransitionDidFinish() {
    zk::Class<engine::Scene>::onEnterTransitionDidFinish();
    beginPage();
}

void BaseScene::onExitTransitionDidStart() {
    endPage();
    zk::Class<engine::Scene>::onExitTransitionDidStart();
}

std::shared_ptr<engine::Node> BaseScene::createLayer(const std::string& name) {
    if (name == "main") return std::make_shared<BaseMainLayer>();
    if (name == "button") return std::make_shared<BaseButtonLayer>();
    return nullptr;
}

void BaseScene::onKeypadBackHandler() {
    if (BaseButtonLayer* b = getButtonLayer()) b->onBackButton();
}

std::shared_ptr<engine::Node> BaseScene::getLayer(const std::string& name) const {
    for (const auto& [n, w] : _layers)
        if (n == name) return w.lock();
    return nullptr;
}

BaseMainLayer* BaseScene::getMainLayer() const { return dynamic_cast<BaseMainLayer*>(getLayer("main").get()); }

BaseButtonLayer* BaseScene::getButtonLayer() const { return dynamic_cast<BaseButtonLayer*>(getLayer("button").get()); }

}  // namespace common
