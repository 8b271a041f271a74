#pragma once

#include <optional>
#include <string>

#include "HubFixture.h"
#include "common/objects/RoleNode.h"
#include "common/tool/ZimoTool.h"

namespace hubtest {

// The sky garden's play corner on 3F.
class PlayCornerTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(4);
        h.wait(0.1);
    }
    static void tap(common::StaticNode& n) { n.onTouchBegan2(0, 0, engine::TouchEvent{}); }
    // A standing character on the world root whose box has its bottom middle at ref in
    // the piece's units.
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref) {
        auto rec = common::Record::make("R_role", {{"name", "21"}, {"position", {0, 0}}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        if (!role) return nullptr;
        role->setContentSize({40, 80});
        const engine::Rect box = role->getWorldBoundingBox();
        const engine::Vec2 want = piece.convertToWorldSpace(ref);
        const engine::Vec2 world =
            role->getParent()->convertToWorldSpace(role->getPosition()) + (want - engine::Vec2{box.midX(), box.minY()});
        role->setPosition(role->getParent()->convertToNodeSpace(world));
        common::ZimoTool::instance().saveData(*role);
        return role.get();
    }
    void revisit() {
        h.leave();
        enterHub(4);
        h.wait(0.1);
    }
    // The params of the first top-level record of the type in the layout now.
    std::optional<nlohmann::json> savedParams(const std::string& type) const {
        const nlohmann::json layout = h.layout();
        for (const auto& r : layout)
            if (r.value("node", "") == type && r.contains("params")) return r["params"];
        return std::nullopt;
    }
};

}  // namespace hubtest
