#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "locations/shell/ShellFixture.h"
#include "support/Harness.h"
#include "support/TouchPoint.h"
#include "zk/sound/SoundService.h"

namespace shoptest {

// The real packages with the host, entering the mall's shops through the scene router
// as the game does; a fixed date outside the festivals unless a test sets one.
class ShopTest : public test::ShellFixture {
protected:
    ShopTest() : h(&startup::Host::open) {}
    void SetUp() override {
        ShellFixture::SetUp();
        common::SceneRouter::instance().setOpener(&startup::Host::open);
        common::Tool::setDate(2026, 6, 10);
    }
    void TearDown() override {
        common::Tool::clearDate();
        ShellFixture::TearDown();
    }

    // How often a sound id was started.
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }
    // A fresh item of the type on the world root, w x h, whose box has its bottom centre
    // at ref in piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size,
                                const char* type = "D_cup", nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        if (!item) return nullptr;
        item->setContentSize(size);
        const engine::Rect box = item->getCascadeBoundingBox();
        const engine::Vec2 want = piece.convertToWorldSpace(ref);
        const engine::Vec2 now{box.midX(), box.minY()};
        const engine::Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition()) + (want - now);
        item->setPosition(item->getParent()->convertToNodeSpace(world));
        return item.get();
    }
    // Puts the role bar away, so that the front of the floor is free for the finger.
    void hideBar() {
        test::hideRoleBar(h.root());
        h.frames(1);
    }
    // Leaves the shop so that the next entry builds it from the stored layout alone.
    void leaveForGood() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
    }
    // Scrolls the world so that the node stands in the middle of the screen.
    void show(const engine::Node& n) {
        test::scrollToShow(h.root(), n);
        h.frames(1);
    }
    // Where a finger meets the node on screen.
    engine::Vec2 reach(const engine::Node& n) const { return test::touchPoint(h.root(), n); }
    // A finger takes the thing where it meets it, carries it to the screen point and lets
    // it go; then `settle` seconds pass for its landing.
    void carry(const engine::Node& thing, engine::Vec2 to, double settle = 1) {
        const engine::Vec2 at = reach(thing);
        h.down(at);
        for (int i = 1; i <= 8; ++i) h.move(at + (to - at) * (i / 8.0));
        h.up(to);
        h.wait(settle);
    }

    // The bottom centre of a node's whole box in piece's units.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& node) {
        const engine::Rect box = node.getCascadeBoundingBox();
        return piece.convertToNodeSpace({box.midX(), box.minY()});
    }

    test::Harness h;
};

}  // namespace shoptest
