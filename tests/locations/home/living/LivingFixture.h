#pragma once

#include <string>

#include "../HomeFixture.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "zk/sound/SoundService.h"

namespace livingtest {

// A test in the home with the living room on screen.
class LivingTest : public hometest::HomeTest {
protected:
    // World x shown at the screen's left edge: the whole living room is on screen, clear of
    // the edges where a carried thing scrolls the world.
    static constexpr double kViewLeft = 1900;

    void SetUp() override {
        hometest::HomeTest::SetUp();
        enter();
    }
    void enter() {
        h.enter("home");
        h.root()->scrollTo(-kViewLeft, 0);
        zk::sound().clearEvents();
    }
    // Leaves the home and comes back, with nothing kept in memory but the store.
    void reload() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        enter();
    }

    // A fresh item on the world root, of the given box size, whose bottom centre sits at
    // ref in piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size = {20, 20},
                                const char* type = "D_toy") {
        auto rec = common::Record::make(type, {{"position", {0, 0}}});
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        item->setContentSize(size);
        putAt(*item, piece, ref);
        return item.get();
    }
    // A standing character named name whose bottom centre sits at ref in piece's units.
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref, const std::string& name = "21") {
        auto rec = common::Record::make("R_role", {{"name", name}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        role->setContentSize({40, 80});
        putAt(*role, piece, ref);
        return role.get();
    }
    // Moves a node (anchored at its bottom centre) so that its bottom centre is at ref.
    static void putAt(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 ref) {
        engine::Vec2 world = piece.convertToWorldSpace(ref);
        node.setPosition(node.getParent()->convertToNodeSpace(world));
    }
    // Lets a node go where it is, as a finger would.
    static void drop(common::DynamicNode& node) { common::ZimoTool::instance().dropNode(node); }
    // Where a placed node rests once its hop or fall is over, in its parent's units.
    static engine::Vec2 restingPoint(const common::SceneObject& n) {
        return common::Params::point(n._myInfo->params, "position", {});
    }

    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }
    // When the sound last started, on the sound clock; -1 when it never did.
    static double playedAt(const std::string& id) {
        double t = -1;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) t = e.time;
        return t;
    }
    static double now() { return zk::sound().time(); }

    // The front-most scene object under a screen point (what a finger there would reach
    // first). The home's placeholder pictures overlap, so taps are aimed where the piece
    // meant is in front.
    static common::SceneObject* frontAt(engine::Vec2 p) {
        return common::ZimoTool::instance().getTouchNodeByPoint(p);
    }
};

}  // namespace livingtest
