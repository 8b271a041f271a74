#include "common/bases/S_baseSeat.h"

#include <algorithm>
#include <cmath>

#include "common/objects/RoleNode.h"
#include "common/objects/generic/DefaultPicture.h"

namespace common {

S_baseSeat::S_baseSeat() { _canPlaceRole = true; }

void S_baseSeat::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

void S_baseSeat::initData() { seatHeldRoles(); }

void S_baseSeat::seatHeldRoles() {
    for (const auto& c : getChildren())
        if (auto* role = dynamic_cast<RoleNode*>(c.get()); role && role->isRole()) role->sitAction();
}

std::size_t S_baseSeat::seatCount() const {
    if (_spec.seats >= 1) return static_cast<std::size_t>(_spec.seats);
    return static_cast<std::size_t>(std::max(1.0, std::floor(getContentSize().width / kPlaceWidth)));
}

engine::Vec2 S_baseSeat::seatPoint(std::size_t i) const {
    const engine::Size s = getContentSize();
    const double step = s.width / static_cast<double>(seatCount());
    return {step * (static_cast<double>(i) + 0.5), s.height * _spec.seatAt};
}

std::size_t S_baseSeat::seatAtX(double x) const {
    const double w = getContentSize().width;
    if (w <= 0) return 0;
    const auto n = static_cast<double>(seatCount());
    return static_cast<std::size_t>(std::clamp(std::floor(x / w * n), 0.0, n - 1));
}

std::vector<bool> S_baseSeat::takenSeats() const {
    std::vector<bool> taken(seatCount(), false);
    for (const auto& c : getChildren()) {
        auto* o = dynamic_cast<const SceneObject*>(c.get());
        if (o && (o->isItem() || o->isRole())) taken[seatAtX(o->getPositionX())] = true;
    }
    return taken;
}

std::size_t S_baseSeat::freeSeatFor(double x) const {
    const std::vector<bool> taken = takenSeats();
    const std::size_t want = seatAtX(x);
    std::size_t best = seatCount();
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i] && (best == seatCount() || std::abs(static_cast<double>(i) - static_cast<double>(want)) <
                                                     std::abs(static_cast<double>(best) - static_cast<double>(want))))
            best = i;
    return best;
}

bool S_baseSeat::staticJudgeNode(DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node);
    if (p.x < 0 || p.x > getContentSize().width || p.y < -kReachBelow) return false;
    auto* role = dynamic_cast<RoleNode*>(&node);
    if (role && node.isRole()) {
        if (role->_status != 1 || (_spec.babiesOnly && !role->isBaby())) return false;
    } else if (!node.isItem() || !_spec.takesItems) {
        return false;
    }
    const std::size_t seat = freeSeatFor(p.x);
    if (seat >= seatCount()) return false;
    engine::Vec2 at = seatPoint(seat);
    if (role) at.y -= role->sitAction();
    placeBottomAt(node, at);
    return true;
}

void S_baseSeat::roleTouchBegan(DynamicNode& node) {
    auto* role = dynamic_cast<RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    role->recovery();
    role->resetLegs();
}

}  // namespace common
