#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

// The root of a tree the director runs. Its space is the screen: (0,0) lower left,
// one unit a screen point.
class Scene : public Node {
public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
    std::string typeName() const override { return "Scene"; }

    // True from the end of the scene's enter transition until it starts to leave.
    bool isEnterTransitionFinished() const { return _enterFinished; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    bool _enterFinished = false;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
