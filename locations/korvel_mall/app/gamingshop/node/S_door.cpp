#include "locations/korvel_mall/app/gamingshop/node/S_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/gamingshop/node/S_obstacle.h"
#include "zk/random/N.h"
#include "zk/services/Analytics.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr const char* kFolder = "gamingshop/static/door/";
constexpr double kHubFade = 1.0;
constexpr int kHubSceneId = 1;
constexpr int kHubFloor = 1;
}  // namespace

void S_door::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_door";
    _imgName = std::string(kFolder) + "base.png";
    _rightBorderRatio = kBandLow;
    _leftBorderRatio = kBandHigh;
}

void S_door::onRender() {
    common::S_baseDoor::onRender();
    if (Main* main = Main::current())
        main->_backSubSceneChannel = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    startPassage();
}

void S_door::loadOther() {
    if (Main* main = Main::current()) main->_door = std::static_pointer_cast<S_door>(shared_from_this());
    const engine::Size cs = getContentSize();
    auto shadow = engine::Sprite::create(std::string(kFolder) + "base2.png");
    shadow->setPosition({cs.width / 2 + 17, cs.height / 2 - 9});
    addChild(shadow, -50);

    _mclip = makeDoorClip(kClipSize);
    _mclip->setPositionX(_mclip->getPositionX() - 0.5);
    _doors.clear();
    const engine::Vec2 leafAnchors[] = {{0.94, 0}, {0.1, 0}};
    for (int i = 1; i <= 2; ++i) {
        auto leaf = engine::Sprite::create(std::string(kFolder) + std::to_string(i) + ".png");
        leaf->setAnchorPoint(leafAnchors[i - 1]);
        leaf->setPosition({cs.width / 2, 11});
        _mclip->addChild(leaf, 5);
        _doors.push_back(leaf);
    }

    auto back = engine::Sprite::create(std::string(kFolder) + "bg.png");
    back->setAnchorPoint({0.5, 0});
    back->setPosition({cs.width / 2, 0});
    addChild(back, -25);

    auto light = engine::Sprite::create(std::string(kFolder) + "light1.png");
    light->setPosition({228.17, 319.35});
    addChild(light, 50);
}

bool S_door::staticJudgeNode(common::DynamicNode& node, bool behind) {
    if (passThrough(node)) return true;
    placeFloor(node, 0, behind);
    return true;
}

void S_door::nextStep(common::DynamicNode* role) {
    if (role && role->_myInfo) {
        common::Record& rec = *role->_myInfo;
        rec.setSceneId(kHubSceneId);
        rec.setNowIndex(kHubFloor);
        rec.clearParentId();
        const int dx = zk::N::random(-kHubXSpread, kHubXSpread);
        const int dy = zk::N::random(kHubYDropMin, kHubYDropMax);
        rec.params["position"] = common::Params::fromPoint({double(kHubX + dx), double(kHubY - dy)});
        // The character table is stored only when marked changed: mark it, so that the
        // stored table has the character on the hub even if the game is stopped now.
        common::SavedLayouts::instance().markRolesDirty();
    }
    zk::Analytics::instance().event(kEndEvent);
    common::Tool::enterSceneWithLoading("select", {{"nowIndex", kHubFloor}}, "fade", kHubFade, {255, 255, 255});
}

void S_door::obstacleTwinkle() {
    for (const auto& child : getChildren())
        if (auto* post = dynamic_cast<S_obstacle*>(child.get()); post && post->_categoryName == "s_obstacle")
            post->touchEvent();
}

engine::Vec2 S_door::floorPointRule(engine::Vec2 point) const {
    if (point.x < kMinFloorX) point.x = kMinFloorX;
    return point;
}

}  // namespace korvel_mall::gamingshop
