// Cost of one main-loop step: a scene of 5,000 nodes with 2,000 running actions
// (endless moves and turns), per-frame updates on some nodes, the null renderer.
// A second case draws with a renderer that walks the tree but paints nothing, to show
// what visiting the nodes adds.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

constexpr int kNodes = 5000;
constexpr int kActions = 2000;
constexpr int kLayers = 50;

class WalkingRenderer : public Renderer {
public:
    bool drawsPixels() const override { return true; }
    void beginFrame(const Size&, const Color4&) override {}
    void endFrame() override {}
    void fillRect(const Rect&, const Color4&, const AffineTransform&, const VisitState&) override {}
    void fillScreen(const Color4&) override {}
};

// Layers under the scene, each holding an equal share of leaves with sizes and mixed z;
// every other leaf of the first 4,000 runs an action.
int countNodes(const Node& n) {
    int count = 1;
    for (const auto& c : n.getChildren()) count += countNodes(*c);
    return count;
}

void buildScene() {
    Director::reset();
    Director& director = Director::instance();
    auto scene = Scene::create();
    int made = 1;
    int actions = 0;
    const int leaves = kNodes - 1 - kLayers;
    const int perLayer = (leaves + kLayers - 1) / kLayers;
    for (int l = 0; l < kLayers; ++l) {
        auto layer = Node::create();
        layer->setPosition(l * 20.0, 0);
        scene->addChild(layer, l % 3);
        ++made;
        for (int i = 0; i < perLayer && made < kNodes; ++i, ++made) {
            auto leaf = Node::create();
            leaf->setContentSize({40, 40});
            leaf->setAnchorPoint({0.5, 0.5});
            leaf->setPosition(i * 7.0, i * 3.0);
            layer->addChild(leaf, 400 - i * 0.1);
            if (actions < kActions && i % 2 == 0) {
                ActionPtr body = actions % 2 == 0
                                     ? ActionPtr(Sequence::create({MoveBy::create(1.0, {30, 0}), MoveBy::create(1.0, {-30, 0})}))
                                     : ActionPtr(RotateBy::create(2.0, 360));
                leaf->runAction(Repeat::forever(body));
                ++actions;
            }
        }
    }
    director.runWithScene(scene);
    director.stepFrames(2);
}

void BM_DirectorStep(benchmark::State& state) {
    buildScene();
    Director& director = Director::instance();
    for (auto _ : state) director.step();
    state.counters["nodes"] = countNodes(*director.getRunningScene());
    state.counters["actions"] = static_cast<double>(director.actionManager().numberOfRunningActions());
    Director::reset();
}
BENCHMARK(BM_DirectorStep)->Unit(benchmark::kMicrosecond);

void BM_DirectorStepWalkingTheTree(benchmark::State& state) {
    buildScene();
    Director& director = Director::instance();
    director.setRenderer(std::make_unique<WalkingRenderer>());
    for (auto _ : state) director.step();
    Director::reset();
}
BENCHMARK(BM_DirectorStepWalkingTheTree)->Unit(benchmark::kMicrosecond);

}  // namespace
