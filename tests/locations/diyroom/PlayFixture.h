#pragma once

#include <string>
#include <vector>

#include "DiyroomFixture.h"
#include "common/objects/RoleNode.h"
#include "common/records/SavedLayouts.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/sound/SoundService.h"

namespace diyroomtest {

// A visit to the DIY room with helpers to build its pieces as the catalogue does and to
// hand them items and characters.
class PlayTest : public DiyTest {
protected:
    void SetUp() override {
        DiyTest::SetUp();
        h.enter("diyroom");
        zk::sound().clearEvents();
    }

    // Leaves the room and comes back, with the saved layout read from the store.
    void revisit() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        h.enter("diyroom");
    }

    // A piece built from a record on the world root at pos and saved, with its own
    // picture sizes (the bars' way of building a catalogue row).
    template <class T>
    T* build(const char* type, engine::Vec2 pos, nlohmann::json params = nlohmann::json::object(),
             nlohmann::json child = nlohmann::json::array()) {
        params["position"] = {pos.x, pos.y};
        auto rec = common::Record::fromJson({{"node", type}, {"params", params}, {"child", child}});
        auto obj = common::ZimoTool::instance().loadUI(rec, h.root());
        common::ZimoTool::instance().saveData(*obj);
        return dynamic_cast<T*>(obj.get());
    }

    // A fresh item on the world root, its box size by size, its bottom middle at ref in
    // the piece's units.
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
        auto rec = common::Record::fromJson({{"node", "R_role"}, {"params", params}, {"child", child}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        putAt(*role, piece, ref);
        return role.get();
    }

    static void putAt(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 ref) {
        const engine::Rect b = node.getWorldBoundingBox();
        const engine::Vec2 anchorWorld = node.getParent()->convertToWorldSpace(node.getPosition());
        const engine::Vec2 offset = anchorWorld - engine::Vec2{b.midX(), b.minY()};
        const engine::Vec2 world = piece.convertToWorldSpace(ref) + offset;
        node.setPosition(node.getParent()->convertToNodeSpace(world));
    }

    // A finger lays a thing that stands where it should lie on a piece (itemAt, roleAt)
    // down there: a short drag, and the drop lands.
    void layOn(common::DynamicNode& thing) {
        const engine::Vec2 at = h.centreOf(thing);
        h.drag(at, at + engine::Vec2{4, 0});
        h.wait(0.5);
    }

    // The middle of the bottom edge of a node's box in a piece's units.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& node) {
        const engine::Rect b = node.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }

    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }
    // The times at which the effect started.
    static std::vector<double> playTimes(const std::string& id) {
        std::vector<double> out;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) out.push_back(e.time);
        return out;
    }

    static int particles(const engine::Node& holder, const std::string& name) {
        int n = 0;
        for (const auto& c : holder.getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get()); p && p->getEffectName() == name) ++n;
        return n;
    }

    template <class T = common::DynamicNode>
    static std::vector<T*> held(const engine::Node& holder, const std::string& type) {
        std::vector<T*> out;
        for (const auto& c : holder.getChildren())
            if (auto* d = dynamic_cast<T*>(c.get()); d && d->_typeName == type) out.push_back(d);
        return out;
    }
};

}  // namespace diyroomtest
