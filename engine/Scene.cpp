/*
 * Sizes a new scene to the director's window, or 1280x720 when no director exists.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::exists() ? Director::instance().getWinSize() : Size{1280, 720});
}

void Scene::onEnterTransitionDidFinish() {
    // Scene's own flag, separate from Node's private one, set before the base hook.
    _enterFinished = true;
    Node::onEnterTransitionDidFinish();
}

void Scene::onExitTransitionDidStart() {
    _enterFinished = false;
    Node::onExitTransitionDidStart();
}

}  // namespace engine
