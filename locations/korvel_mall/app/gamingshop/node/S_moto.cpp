/*
 * Dresses a character as the bike's rider and undresses the bike when the rider is lifted. The
 * seat and the racing machine hold each other by weak pointers tied in loadOther, so the machine
 * must be in the arcade's registry by then. A rider arrives through motoPlaceRole, either from
 * initData or from the machine's drop, and leaves through roleTouchBegan, which resets the helmet
 * and lets the machine restore the character.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_moto.h"

#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "zk/actions/A.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr double kFrontY = 190;
constexpr double kShadowDrop = 10;
}  // namespace

void S_moto::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_moto";
    _imgName = std::string(S_moto_machine::kFolder) + "moto.png";
    _canPlaceRole = true;
    _ignoreDetect = true;
    _ignoreTouch = true;
}

// Null when the machine is gone or cleaned up. Callers then skip the machine's part, while the
// helmet still moves.
S_moto_machine* S_moto::machine() const {
    auto m = _machine.lock();
    return m && !m->isCleanedUp() ? m.get() : nullptr;
}

void S_moto::loadOther() {
    Main* main = Main::current();
    if (auto m = main ? std::dynamic_pointer_cast<S_moto_machine>(main->_moto_machine.lock()) : nullptr) {
        _machine = m;
        m->_car = std::static_pointer_cast<S_moto>(shared_from_this());
    }
    const double w = getContentSize().width;
    common::Tool::addPicture(*this, std::string(S_moto_machine::kFolder) + "moto2.png", {w / 2, kFrontY}, -100);
    _initPos = {w / 2, kHelmetRestY};
    _helmet = common::Tool::addPicture(*this, std::string(S_moto_machine::kFolder) + "helmet.png", _initPos, -1);
    _helmet->setScale(kHelmetRestScale);
}

void S_moto::initData() {
    // A rider saved on the bike is mounted again; no race starts.
    for (const auto& child : std::vector<engine::NodePtr>(getChildren()))
        if (auto* role = dynamic_cast<common::RoleNode*>(child.get())) motoPlaceRole(*role);
    if (engine::Node* parent = getParent()) {
        auto shadow = engine::Sprite::create(std::string(S_moto_machine::kFolder) + "moto_shadow.png");
        shadow->setAnchorPoint({0.5, 0});
        // The shadow belongs to the parent and is placed once, so it does not tilt when carRotate
        // turns the bike.
        shadow->setPosition(getPosition() - engine::Vec2{0, kShadowDrop});
        parent->addChild(shadow, getLocalZOrder() - 1);
    }
}

void S_moto::motoPlaceRole(common::RoleNode& role) {
    auto rider = std::static_pointer_cast<common::RoleNode>(role.shared_from_this());
    if (S_moto_machine* m = machine()) {
        // The rider and the taken status are set together: the machine's drop test reads the
        // status, and the delayed step below compares the rider.
        m->_motoRole = rider;
        m->_status = 1;
    }
    // A jump still running would go on moving the helmet after it is put in place.
    _helmet->stopAllActions();
    _helmet->setPosition({getContentSize().width / 2, kHelmetOnY});
    _helmet->setScale(1);
    zk::A::at(_helmet, {{"jumpBy", 0.2, engine::Vec2{0, 0}, 20, 1}});
    role.setLocalZOrder(kRiderZ);
    if (engine::Node* head = role.partOf(common::RoleNode::kHeadPart)) head->setVisible(false);
    if (role._backHead) role._backHead->setVisible(false);
    std::weak_ptr<common::RoleNode> weak = rider;
    std::weak_ptr<engine::Node> self = weak_from_this();
    // The hands go at 0.21, just after the helmet's jump of 0.2 has ended.
    plan(
        [weak, self] {
            auto r = weak.lock();
            auto seat = std::dynamic_pointer_cast<S_moto>(self.lock());
            // Only a rider still on the bike loses its hands.
            S_moto_machine* m = seat ? seat->machine() : nullptr;
            if (!r || !m || m->_motoRole.lock() != r) return;
            for (int n : {common::RoleNode::kLeftHandPart, common::RoleNode::kRightHandPart})
                if (engine::Node* hand = r->partOf(n)) hand->setVisible(false);
        },
        kHandsDelay);
}

// Undoes the mounting in two halves: the helmet returns to rest here, then the machine shows the
// hidden parts and frees the seat.
void S_moto::roleTouchBegan(common::DynamicNode& node) {
    _helmet->stopAllActions();
    _helmet->setPosition(_initPos);
    _helmet->setScale(kHelmetRestScale);
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) role->setIgnoreDetect();
    if (S_moto_machine* m = machine()) m->roleTouchBegan(node);
}

}  // namespace korvel_mall::gamingshop
