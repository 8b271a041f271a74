#pragma once

#include <string>

#include "../HomeFixture.h"
#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/ScreenButton.h"
#include "common/objects/RoleNode.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/node/S_drawer.h"
#include "locations/korvel_home/app/home/node/S_roomBed.h"
#include "zk/sound/SoundService.h"

namespace bedroomtest {

// A test that plays in the home's bedroom: the world is scrolled so that the wardrobe
// and the bunk bed are on screen.
class BedroomTest : public hometest::HomeTest {
protected:
    static constexpr double kBedroomScroll = -3300;

    void enterHome() {
        h.enter("home");
        h.root()->scrollTo(kBedroomScroll, 0);
    }
    // Leaves the home and comes back, reading the saved layout from the store.
    void revisit() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        zk::sound().clearEvents();
        enterHome();
    }

    korvel_home::S_roomBed* bed() const { return h.as<korvel_home::S_roomBed>("S_roomBed"); }
    korvel_home::S_drawer* drawer(int tag) const {
        for (int n = 1;; ++n) {
            auto* d = h.as<korvel_home::S_drawer>("S_drawer", n);
            if (!d || d->_tag == tag) return d;
        }
    }

    // A character of a kind, standing on the world root.
    common::RoleNode* makeRole(const std::string& kind, const std::string& name = "21", double size = 1) {
        nlohmann::json params = {{"name", name}, {"kind", kind}, {"position", {3900, 100}}, {"size", size}};
        auto record = common::Record::fromJson({{"node", "R_role"}, {"params", params}});
        return dynamic_cast<common::RoleNode*>(common::ZimoTool::instance().loadUI(record, h.root()).get());
    }
    // An item on the world root with a box of the given size.
    common::DynamicNode* makeItem(const std::string& type, engine::Size box = {100, 100},
                                  nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {3900, 100};
        auto record = common::Record::fromJson({{"node", type}, {"params", params}});
        auto* item = dynamic_cast<common::DynamicNode*>(common::ZimoTool::instance().loadUI(record, h.root()).get());
        if (item) item->setContentSize(box);
        return item;
    }

    // Lets the node go with the middle of its bottom edge at point (in piece's units), as
    // a finger would; a node held by a piece is picked up first.
    void letGo(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 point) {
        if (node.getParent() != h.root()) common::ZimoTool::instance().pickNode(node);
        engine::Vec2 p = h.root()->convertToNodeSpace(piece.convertToWorldSpace(point));
        node.setPosition(p + common::Tool::getChangeAnchorOffset(node, {0.5, 0}));
        common::ZimoTool::instance().dropNode(node);
    }
    // The same, then steps until it has settled.
    void dropAt(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 point) {
        letGo(node, piece, point);
        h.frames(40);
    }
    // The child puts the role bar away with its button (its characters stand over the
    // lowest pieces).
    void putRoleBarAway() {
        auto& icon = *h.root()->_fixedNode->_roleBarIcon;
        h.tap(icon.getWorldBoundingBox().center());
        ASSERT_FALSE(h.root()->_fixedNode->_bar->isVisible());
    }
    // A tap at a point in piece's units.
    void tapOn(const engine::Node& piece, engine::Vec2 point) { h.tap(piece.convertToWorldSpace(point)); }

    // How many times the effect was started since the events were last cleared.
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.id == id) ++n;
        return n;
    }
};

}  // namespace bedroomtest
