#pragma once

#include <string>

#include "../HomeFixture.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/sound/SoundService.h"

namespace watertest {

// A visit to the home with helpers to hand items and characters to its water pieces.
class WaterTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        hometest::HomeTest::SetUp();
        h.enter("home");
        zk::sound().clearEvents();
    }

    // Leaves the home and comes back, with the saved layout read from the store.
    void revisit() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        h.enter("home");
    }

    // Scrolls the world so that a piece is on the screen.
    void bringIntoView(const engine::Node& piece) {
        const double x = h.root()->convertToNodeSpace(piece.convertToWorldSpace({0, 0})).x;
        h.root()->scrollTo(-(x - 300), 0);
    }

    // A fresh item of the type lifted onto the world root, its box size by size, its
    // bottom middle at ref in the piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size,
                                const std::string& type = "D_toy", nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        item->setContentSize(size);
        putAt(*item, piece, ref);
        return item.get();
    }

    // A character (R_role "21" unless the params say otherwise) with its bottom middle at
    // ref in the piece's units.
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref, nlohmann::json params = {{"name", "21"}},
                             nlohmann::json child = nlohmann::json::array()) {
        nlohmann::json j = {{"node", "R_role"}, {"params", params}, {"child", child}};
        auto rec = common::Record::fromJson(j);
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        putAt(*role, piece, ref);
        return role.get();
    }

    static void putAt(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 ref) {
        engine::Vec2 world = piece.convertToWorldSpace(ref);
        node.setPosition(node.getParent()->convertToNodeSpace(world));
    }

    // The middle of the bottom edge of a node's box in a piece's units.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& node) {
        engine::Rect b = node.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }

    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }

    static int particles(const engine::Node& holder, const std::string& name) {
        int n = 0;
        for (const auto& c : holder.getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get()); p && p->getEffectName() == name) ++n;
        return n;
    }

    // The items and characters a holder holds of a type.
    template <class T = common::DynamicNode>
    static std::vector<T*> held(const engine::Node& holder, const std::string& type) {
        std::vector<T*> out;
        for (const auto& c : holder.getChildren())
            if (auto* d = dynamic_cast<T*>(c.get()); d && d->_typeName == type) out.push_back(d);
        return out;
    }
};

}  // namespace watertest
