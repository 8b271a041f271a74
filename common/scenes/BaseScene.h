#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "zk/core/Class.h"

namespace common {

class BaseMainLayer;
class BaseButtonLayer;

// One entry of a scene's preload list: kind "image", "sound", "frame" or "armature",
// and a path without extension.
struct PreloadEntry {
    std::string kind;
    std::string path;
    bool operator==(const PreloadEntry&) const = default;
};

// The base of every location's scene.
//
// Construction (ctor): the parameters nowBgPoint (default getDefaultStartPoint()) and
// isReset (default false). onRender: the decoded pictures no scene holds any more are
// released (all but those of the preload list), the preload list is loaded, then the layers named
// by getLayerNames() are made by createLayer() in that order: each layer's ctor runs,
// the main layer becomes ZimoTool's mainLayer, then its onRender. The scene's name is
// the name it is entered by, the error hook's tag and what getPreSceneName reports.
class BaseScene : public zk::Class<engine::Scene> {
public:
    explicit BaseScene(std::string sceneName);
    std::string TAG() const override { return getName(); }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    // Page timing runs whatever a subclass's scene hooks do.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // Checks the parameters: points must be [x, y], flags true/false; a bad value is
    // logged and replaced by the default.
    nlohmann::json assertParameters(const nlohmann::json& params) const;

    virtual std::vector<std::string> getLayerNames() const { return {"main", "button"}; }
    // Makes the layer for a name (the location's Main and ButtonLayer).
    virtual std::shared_ptr<engine::Node> createLayer(const std::string& name);
    // The pictures and sounds to load on entry (none by default). The list stays as it is
    // while the scene lives: it is read, not copied, on every entry.
    virtual const std::vector<PreloadEntry>& getResourcesInfos() const;
    virtual engine::Vec2 getDefaultStartPoint() const { return {0, 0}; }
    // The system back key: the button layer's onBackButton by default.
    virtual void onKeypadBackHandler();
    virtual void beginPage() {}
    virtual void endPage() {}
    virtual bool isIgnoreAdForDrag() const { return false; }

    BaseMainLayer* getMainLayer() const;
    BaseButtonLayer* getButtonLayer() const;
    std::shared_ptr<engine::Node> getLayer(const std::string& name) const;

    engine::Vec2 _nowBgPoint;
    bool _isReset = false;
    nlohmann::json _params = nlohmann::json::object();
    // How many preload entries were loaded and missed (for tests).
    int _preloaded = 0;

private:
    void preload();
    std::vector<std::pair<std::string, std::weak_ptr<engine::Node>>> _layers;
};

}  // namespace common
