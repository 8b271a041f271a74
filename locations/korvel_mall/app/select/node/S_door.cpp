/*
 * Works out which shop a hub door leads to and uses that answer in two ways: a tap loads the
 * shop's scene, while a dropped character has its record rewritten to that shop and leaves the
 * floor. Both go through shopName(), where an empty name means no shop, and shopSceneId(), where 0
 * means the same. The nearest-shop search reads the main layer's current floor, so its answer
 * depends on that state.
 */
#include "locations/korvel_mall/app/select/node/S_door.h"

#include <cmath>
#include <limits>
#include <map>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall::hub {

void S_door::initData() {
    if (Main* m = Main::current()) m->_door = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

int S_door::shopSceneId(const std::string& shop) {
    static const std::map<std::string, int> ids = {{"couture", 2},    {"supermarket", 3}, {"restaurant", 4},
                                                   {"toyshop", 5},    {"gamingshop", 6},  {"beautyroom", 7}};
    auto it = ids.find(shop);
    return it == ids.end() ? 0 : it->second;
}

void S_door::ctor(const nlohmann::json& params) {
    common::GenericStatic::ctor(params);
    if (params.contains("specialId")) _specialId = params["specialId"];
}

std::string S_door::shopName() const {
    if (_specialId.is_number() && _specialId == kArcadeSpecialId) return "gamingshop";
    // A string that is not in the shop table is ignored, and the search by position below decides
    // instead.
    if (_specialId.is_string() && shopSceneId(_specialId.get<std::string>()) != 0) return _specialId.get<std::string>();
    Main* m = Main::current();
    if (!m) return "";
    std::string best;
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::string& shop : Main::shopsOfFloor(m->_nowIndex)) {
        const double d = std::abs(Main::entryPlace(shop) - getPositionX());
        // With entries at 300 and 900 and the door at 500, the distances are 200 and 400, so the
        // first shop wins. On a tie the shop listed first stays; a floor without shops leaves the
        // name empty.
        if (d < nearest) {
            nearest = d;
            best = shop;
        }
    }
    return best;
}

void S_door::enterShop() {
    const std::string shop = shopName();
    if (shop.empty()) return;
    Main* m = Main::current();
    // Set after the empty check, so a door without a shop does not block touches.
    if (m) m->_noTouch = true;
    common::Tool::enterSceneWithLoading(shop, nlohmann::json::object());
}

void S_door::onTouchEnded2(double, double, const engine::TouchEvent&) { enterShop(); }

bool S_door::staticJudgeNode(common::DynamicNode& node, bool) {
    const int id = shopSceneId(shopName());
    if (!node.isRole() || id == 0 || !node._myInfo) return false;
    // The character's record names the shop, at its entrance; the shop shows it there.
    common::ZimoTool::instance().saveData(node);
    // The record is edited after saveData, so the shop's scene and entry point are the last values
    // written here.
    common::Record& r = *node._myInfo;
    r.setSceneId(id);
    r.clearNowIndex();
    r.clearParentId();
    r.params["position"] = common::Params::fromPoint({kShopEntryX, kShopEntryY});
    common::ZimoTool::instance().markDirty(&node);
    node.removeFromParent();
    return true;
}

}  // namespace korvel_mall::hub
