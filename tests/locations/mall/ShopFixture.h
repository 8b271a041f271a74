#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/ZimoTool.h"
#include "locations/shell/ShellFixture.h"
#include "support/Harness.h"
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
    // The bottom centre of a node's whole box in piece's units.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& node) {
        const engine::Rect box = node.getCascadeBoundingBox();
        return piece.convertToNodeSpace({box.midX(), box.minY()});
    }

    test::Harness h;
};

}  // namespace shoptest
