/*
 * Registers a few test pieces and opens a scene whose main layer reads its layout from a static
 * JSON table. A test fills that table before it enters the scene, because the layer's onRender is
 * what builds from it. What the shelf and refuser pieces are asked goes to one shared journal for
 * the test to compare. T_register pieces find one another through a map on the layer, written in
 * ctor and read in initData.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/layers/BaseButtonLayer.h"
#include "common/layers/BaseMainLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/objects/generic/GenericItem.h"
#include "common/objects/generic/GenericRole.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/records/Params.h"
#include "common/registry/TypeRegistry.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/ZimoTool.h"
#include "support/Harness.h"

// A small location for the framework's tests: a 3000-unit strip with a rectangular
// floor, built from a layout the test gives.
namespace testloc {

// One list for the whole process: lines stay from test to test until somebody clears it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// A shelf takes every item onto itself at the drop point and records who asked.
class T_shelf : public common::StaticNode {
public:
    std::string TAG() const override { return "T_shelf"; }
    void loadDisplay() override {
        common::StaticNode::loadDisplay();
        setContentSize({200, 100});
    }
    bool staticJudgeNode(common::DynamicNode& node, bool) override {
        journal().push_back("shelf " + std::to_string(_tag) + " took");
        common::PlaceParams p;
        // The item's position is in its parent's space, so it passes through world space into the
        // shelf's own. With no scaling, an item at world (560, 130) over a shelf with its origin
        // at (500, 100) gets (60, 30).
        p.pos = convertToNodeSpace(node.getParent()->convertToWorldSpace(node.getPosition()));
        p.high = 0;
        node.placeNode(this, p);
        return true;
    }
    void nodeTouchBegan(common::DynamicNode& node) override {
        journal().push_back("shelf " + std::to_string(_tag) + " lost " + node._typeName);
        // Either piece may lack a record, and then only the journal line is written.
        if (_myInfo && node._myInfo) _myInfo->removeChild(node._myInfo.get());
    }
};

// Refuses everything.
class T_refuser : public common::StaticNode {
public:
    std::string TAG() const override { return "T_refuser"; }
    void loadDisplay() override {
        common::StaticNode::loadDisplay();
        setContentSize({200, 100});
    }
    bool staticJudgeNode(common::DynamicNode&, bool) override {
        journal().push_back("refuser " + std::to_string(_tag) + " refused");
        return false;
    }
};

// A piece that registers itself with the layer when built and reads another's
// registration in initData.
class T_register : public common::StaticNode {
public:
    std::string TAG() const override { return "T_register"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    // Stays empty unless the partner was registered and still alive when initData ran.
    std::string sawPartner;
};

class TestMain : public common::BaseMainLayer {
public:
    std::string TAG() const override { return "TestMain"; }
    void ctor(const nlohmann::json& params) override {
        common::BaseMainLayer::ctor(params);
        _sceneId = 77;
    }
    void onRender() override {
        common::BaseMainLayer::onRender();
        makeWorldRoot(3000);
        setFloorEdgePos({{0, 0}, {0, 300}, {3000, 300}, {3000, 0}});
        initData();
        loadUI();
    }
    std::vector<common::RecordPtr> layoutTable() const override { return common::Record::listFromJson(table()); }
    // Static, so a layout outlives the layer and is used again by the next scene unless a test
    // replaces it.
    static nlohmann::json& table() {
        static nlohmann::json t = nlohmann::json::array();
        return t;
    }
    // Keyed by the piece's name, so a second piece of the same name replaces the first. The weak
    // pointers keep no piece alive, so a reader has to check for expired entries.
    std::map<std::string, std::weak_ptr<T_register>> registered;
};

inline void T_register::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    // Under another kind of main layer the cast gives null and the piece simply goes unregistered.
    // shared_from_this needs a shared_ptr that already owns the piece, so this cannot move into
    // the C++ constructor.
    if (auto* m = dynamic_cast<TestMain*>(common::ZimoTool::instance().mainLayer()))
        m->registered[common::Params::text(params, "name")] = std::static_pointer_cast<T_register>(shared_from_this());
}

inline void T_register::initData() {
    auto* m = dynamic_cast<TestMain*>(common::ZimoTool::instance().mainLayer());
    if (!m || !_myInfo) return;
    std::string partner = common::Params::text(_myInfo->params, "partner");
    auto it = m->registered.find(partner);
    // A partner is seen only if its ctor ran before this call, whatever its place in the table.
    if (it != m->registered.end() && !it->second.expired()) sawPartner = partner;
}

class TestScene : public common::BaseScene {
public:
    TestScene() : common::BaseScene("testroom") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<TestMain>();
        return common::BaseScene::createLayer(name);
    }
};

inline void registerTypes() {
    auto& r = common::TypeRegistry::instance();
    // The scope string here must match the one opener() sets, and the S_ names are what a layout's
    // "node" entries refer to.
    r.add<T_shelf>("test/testroom", "S_shelf");
    r.add<T_refuser>("test/testroom", "S_refuser");
    r.add<T_register>("test/testroom", "S_register");
    r.add<common::GenericItem>("", "D_ball");
    r.add<common::GenericRole>("", "R_kid");
}

// The harness with the test location registered as scene "testroom".
inline test::Harness::Opener opener() {
    registerTypes();
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != "testroom") return nullptr;
        // Set on each entry, before the scene is created, since the scope is state of the shared
        // ZimoTool instance and another opener may have changed it.
        common::ZimoTool::instance().setTypeScope("test/testroom", "test");
        return zk::create<TestScene>(params);
    };
}

}  // namespace testloc
