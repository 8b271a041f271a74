#include "locations/korvel_mall/app/gamingshop/node/S_cottoncandy_machine.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr const char* kFolder = "gamingshop/static/cottoncandy/";
const engine::Vec2 kStickStart{60, 80};
const engine::Vec2 kStickJump{66, 76};
const engine::Vec2 kOvalCentre{50, 76};
constexpr double kCandyZ = 300;
}  // namespace

void S_cottoncandy_machine::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_cottoncandy_machine";
}

void S_cottoncandy_machine::loadOther() {
    setContentSize({kWidth, kHeight});
    common::Tool::addPicture(*this, std::string(kFolder) + "base.png", {60.48, 12.9}, -1);
    _body = std::make_shared<NeonLight>();
    _body->_fadeOutTime = kLightFadeTime;
    _body->_flicker = false;
    _body->_state = 2;
    _body->_plain = common::Tool::addPicture(*this, std::string(kFolder) + "1.png", {41.55, 43.54}, 0);
    engine::Sprite& body = *_body->_plain;
    const engine::Size bs = body.getContentSize();
    _body->_lightNode = common::Tool::addPicture(body, std::string(kFolder) + "2.png", {bs.width / 2, bs.height / 2 - 1.5}, 0);
    _body->_lightNode->setVisible(false);
    common::Tool::addPicture(body, std::string(kFolder) + "cover2.png", {51, 62}, 0);
    common::Tool::addPicture(body, std::string(kFolder) + "cover1.png", {51.8, 59.5}, 100);
    _stick = common::Tool::addPicture(body, "gamingshop/dynamic/cottoncandy/stick1.png", {50, 50}, 50);
    _stick->setOpacity(0);
}

bool S_cottoncandy_machine::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_canTouch) makeCottonCandy();
    return true;
}

void S_cottoncandy_machine::makeCottonCandy() {
    if (_body->_state == 2) switchBody();
    _canTouch = false;
    _stick->stopAllActions();
    _stick->setOpacity(255);
    _stick->setPosition(kStickStart);
    _stick->setRotation(0);
    makeCottonCandyProcess(kStickStart);
}

void S_cottoncandy_machine::makeCottonCandyProcess(const engine::Vec2&) {
    const int kind = static_cast<int>(zk::N::randomExcept(kFirstKind, kLastKind, _lastRandomNum));
    _lastRandomNum = kind;
    zk::soundEffect().play(kFlipSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<S_cottoncandy_machine>(weak.lock()); };
    zk::Step::List steps = {
        {"union", {"jumpTo", kGrowAt, kStickJump, 50, 1}, {"rotateBy", kGrowAt, 350}},
        {"fn", [self, kind] {
             auto m = self();
             if (!m) return;
             zk::soundEffect().play(kWorkSound);
             const engine::Size ss = m->_stick->getContentSize();
             m->_candy = common::Tool::addPicture(*m->_stick, "common/food/1/" + std::to_string(kind) + ".png",
                                                  {ss.width / 2, ss.height / 3}, 50);
             m->_candy->setRotation(190);
             m->_candy->setScale(0.1);
             zk::A::at(m->_candy, {{"scaleTo", 1.25, 0.7}});
         }}};
    for (int lap = 0; lap < kLaps; ++lap) steps.push_back({"moveoval", kLapTime, kOvalCentre, 15, 8, false, 360});
    steps.push_back({"fn", [self] {
                         if (auto m = self()) m->switchBody();
                     }});
    steps.push_back({"union", {"rotateTo", kHandOutAt - kOffAt, -190}, {"jumpBy", kHandOutAt - kOffAt, engine::Vec2{40, 10}, 20, 1}});
    steps.push_back({"fn", [self, kind] {
                         auto m = self();
                         if (!m) return;
                         if (m->_candy) m->_candy->removeFromParent();
                         m->_candy.reset();
                         m->makeFinish(kind);
                     }});
    zk::A::at(_stick, std::move(steps));
}

void S_cottoncandy_machine::makeFinish(int kind) {
    zk::soundEffect().play(kPuffSound);
    _stick->setOpacity(0);
    engine::Vec2 point = _body->_plain->convertToWorldSpace(_stick->getPosition());
    point = point + engine::Vec2{static_cast<double>(zk::N::random(-20, 20)), 20};
    createCottonCandy(point, kind);
    _canTouch = true;
}

std::shared_ptr<common::DynamicNode> S_cottoncandy_machine::createCottonCandy(const engine::Vec2& point, int kind) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    if (!root) return nullptr;
    auto rec = common::Record::make("D_food2", {{"tag", kind}, {"position", {0, 0}}});
    auto candy = std::dynamic_pointer_cast<common::DynamicNode>(zt.loadUI(rec, root));
    if (!candy) return nullptr;
    candy->setPosition(root->convertToNodeSpace(point));
    candy->setLocalZOrder(kCandyZ);
    loadChangeParticle(*candy);
    // Offered to the piece under it exactly as a release does (the placement saves it).
    candy->placeStaticNode();
    return candy;
}

void S_cottoncandy_machine::loadChangeParticle(common::DynamicNode& candy) {
    zk::soundEffect().play(kChangeSound);
    const engine::Size s = candy.getContentSize();
    for (const char* name : {"huanzhuang1", "shicaibianshen"}) {
        auto p = common::Tool::createParticle(name, &candy);
        p->setPosition({s.width / 2, s.height / 2});
        p->setLocalZOrder(500);
        p->setScale(0.6);
    }
}

void S_cottoncandy_machine::switchBody() {
    _body->switchState();
    if (_body->_state == 2) {
        // The shake may stop mid-cycle: the machine goes back to where it stood. The shake
        // only steps sideways, so only x is taken back: a hop of the counter under way (its
        // guide turn) keeps its height and ends where it started.
        if (_workAct) {
            stopAction(_workAct);
            setPositionX(_restPoint.x);
        }
        _workAct.reset();
    } else {
        workAction();
    }
}

void S_cottoncandy_machine::workAction() {
    if (_workAct)
        stopAction(_workAct);
    else
        _restPoint = getPosition();
    _workAct = zk::A::cycle({{"moveBy", 0.05, engine::Vec2{-0.3, 0}},
                             {"moveBy", 0.05, engine::Vec2{0.5, 0}},
                             {"moveBy", 0.05, engine::Vec2{-0.2, 0}}})
                   .at(this);
}

std::optional<engine::Vec2> S_cottoncandy_machine::judgeDynamicNode(common::DynamicNode& node, engine::Vec2 point) const {
    if (!node.isItem()) return std::nullopt;
    const double w = referenceWidth(node, true);
    if (!(point.x > 10 && point.x <= kStripRight && point.y > 2 && w < kStripItemWidth)) return std::nullopt;
    common::Tool::limitNodePos(point, w / 2 + kStripLeft, kStripRight - w / 2, kStripBottom, kStripTop);
    return point;
}

bool S_cottoncandy_machine::staticJudgeNode(common::DynamicNode& node, bool behind) {
    if (auto point = judgeDynamicNode(node, referencePoint(node, true))) {
        common::PlaceParams params;
        params.pos = *point + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        node.placeNode(this, params);
        return true;
    }
    // What the strip does not keep goes to the piece the machine stands on; when that
    // piece refuses it, it falls to the floor rather than stay in the air unsaved.
    auto* parent = dynamic_cast<common::StaticNode*>(getParent());
    if (!parent || !parent->staticJudgeNode(node, behind)) placeFloor(node, 0, behind);
    return true;
}

}  // namespace korvel_mall::gamingshop
