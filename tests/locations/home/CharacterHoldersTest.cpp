#include <map>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/Tool.h"

namespace {

using hometest::HomeTest;

// Every piece of the home that takes a character keeps it as holders do: the character
// is saved with the holder's table index and stands in the same piece on the next visit.
// The test walks the whole layout: a character is let go over points of every piece's
// box, and wherever a piece takes one, that character must come back there.
TEST_F(HomeTest, EveryPieceThatTakesACharacterKeepsItOverAVisit) {
    common::Tool::setDate(2026, 6, 1);
    h.enter("home");
    std::vector<std::weak_ptr<common::StaticNode>> pieces;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto p = std::dynamic_pointer_cast<common::StaticNode>(o); p && p->_myInfo && !p->_ignoreDetect)
            pieces.push_back(p);

    // name of the character -> the type and build rank of the piece that took it
    std::map<std::string, std::pair<std::string, int>> taken;
    int next = 500;
    for (const auto& w : pieces) {
        auto piece = w.lock();
        if (!piece || !piece->isRunning() || piece->_ignoreDetect) continue;
        const engine::Rect box = piece->getInteractiveBox();
        for (double fy : {0.15, 0.5, 0.85, 0.95}) {
            const std::string name = std::to_string(next++);
            common::RoleNode* role = roleAt(*h.root(), {0, 0}, name);
            const engine::Vec2 bottom = h.root()->convertToNodeSpace({box.midX(), box.minY() + fy * box.size.height});
            role->setPosition(bottom);
            common::ZimoTool::instance().pickNode(*role);
            common::ZimoTool::instance().dropNode(*role);
            h.wait(1.5);
            auto* holder = dynamic_cast<common::StaticNode*>(role->getParent());
            if (!holder || !holder->_myInfo) {
                common::ZimoTool::instance().removeData(*role);
                role->removeFromParent(true);
                continue;
            }
            int rank = 0;
            for (const auto& o : common::ZimoTool::instance().builtObjects()) {
                if (o->_typeName == holder->_typeName) ++rank;
                if (o.get() == holder) break;
            }
            taken[name] = {holder->_typeName, rank};
            break;  // one character per piece is enough
        }
    }
    ASSERT_FALSE(taken.empty());
    bool cabinet = false;
    for (const auto& [name, where] : taken) cabinet = cabinet || where.first == "S_kitchen_cabinet2";
    EXPECT_TRUE(cabinet) << "the display cabinet takes characters";

    h.leave();
    common::SavedLayouts::instance().clearMemory();
    h.enter("home");
    std::map<std::string, std::pair<std::string, int>> found;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        auto* role = dynamic_cast<common::RoleNode*>(o.get());
        if (!role || !role->_myInfo || !role->isRunning()) continue;
        const std::string name = common::Params::text(role->_myInfo->params, "name");
        if (!taken.count(name)) continue;
        auto* holder = dynamic_cast<common::StaticNode*>(role->getParent());
        if (!holder) continue;
        int rank = 0;
        for (const auto& b : common::ZimoTool::instance().builtObjects()) {
            if (b->_typeName == holder->_typeName) ++rank;
            if (b.get() == holder) break;
        }
        found[name] = {holder->_typeName, rank};
    }
    for (const auto& [name, where] : taken)
        EXPECT_EQ(found[name], where) << where.first << " #" << where.second << " (character " << name << ")";
}

}  // namespace
