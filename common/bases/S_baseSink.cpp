#include "common/bases/S_baseSink.h"

#include <algorithm>
#include <cmath>

#include "common/bases/WaterCup.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

constexpr double kBobHeight = 3;
constexpr double kBobStagger = 0.1;
constexpr double kMeltTime = 1.0;
const engine::Vec2 kGarmentBuildPos{27, 17};
const engine::Vec2 kGarmentWornPos{50, 100};
constexpr double kThrownMinY = 120;
constexpr const char* kChangeParticle = "huanzhuang1";
constexpr double kWaveRiseTime = 0.9;
constexpr double kWaveSettleTime = 0.1;
constexpr double kWaveSinkTime = 0.6;

}  // namespace

S_baseSink::S_baseSink() = default;

// --- floating ---

void S_baseSink::nodeFloating() {
    if (_floatAct && _floatAct->isRunning()) return;
    floatingPass();
    _floatAct = zk::A::cycle({{"delay", kFloatPeriod}, {"fn", [this] { floatingPass(); }}}).at(this);
}

void S_baseSink::stopFloat() {
    if (_floatAct) stopAction(_floatAct);
    _floatAct.reset();
}

void S_baseSink::floatingPass() {
    const auto children = getChildren();  // a bob never changes the list, but stay safe
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* item = dynamic_cast<DynamicNode*>(children[i].get());
        if (item && item->isItem() && floats(*item)) nodeFloatingAct(static_cast<int>(i), *item);
    }
}

void S_baseSink::nodeFloatingAct(int index, DynamicNode& item) {
    if (item._moveAct && item._moveAct->isRunning()) return;
    if (item._placeNodeAction && item._placeNodeAction->isRunning()) return;
    // Neighbours bob a little out of step; the bob ends where it began.
    const double delay = kBobStagger * (index % 3);
    const double half = (kBobTime - 2 * kBobStagger) / 2;
    item._moveAct = zk::A::line({{"delay", delay},
                                 {"easing", "sineInOut", {"moveBy", half, engine::Vec2{0, kBobHeight}}},
                                 {"easing", "sineInOut", {"moveBy", half, engine::Vec2{0, -kBobHeight}}}})
                        .at(&item);
}

void S_baseSink::nodeTouchBegan(DynamicNode& node) {
    if (node._moveAct) node.stopAction(node._moveAct);
    node._moveAct.reset();
}

// --- waves ---

void S_baseSink::loadWave() {
    if (_wavePicture.empty()) return;
    for (Wave& wave : _waves) {
        auto node = wave.node.lock();
        if (node) node->stopAllActions();
        else {
            node = addPicture(_wavePicture, _wavePos, wave.z.value_or(0), {0.5, 0});
            node->setScale(1, wave._offY);
            ActionFn::shaderWave(*node);
            wave.node = node;
        }
        zk::A::line({{"easing", "sineInOut", {"scaleTo", kWaveRiseTime, 1, wave._offY * 2.8}},
                     {"fn", [this] { nodeFloating(); }},
                     {"scaleTo", kWaveSettleTime, 1, wave._offY * 2.7}})
            .at(node);
    }
}

void S_baseSink::sinkWaves() {
    for (const Wave& wave : _waves)
        if (auto node = wave.node.lock()) {
            node->stopAllActions();
            zk::A::line({{"easing", "sineIn", {"scaleTo", kWaveSinkTime, 1, wave._offY}}, {"remove"}}).at(node);
        }
}

// --- sound and cups ---

void S_baseSink::playWaterSound() {
    stopWaterSound();
    _waterSound = zk::soundEffect().play(kWaterSound, true);
}

void S_baseSink::stopWaterSound() {
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::kEmptySoundHandle;
}

void S_baseSink::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    stopWaterSound();
}

void S_baseSink::cupFullWater() {
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* cup = dynamic_cast<DynamicNode*>(c.get()); cup && cup->isItem() && cup->_categoryName == kCupCategory) {
            if (auto* water = dynamic_cast<WaterCup*>(cup)) water->canAppearWater(*this);
            else ZimoTool::instance().saveNodeInfo(*cup, "isFull", true);
        }
}

// --- bath-clothes exchange ---

int S_baseSink::bathGarmentTag(const RoleNode& role) {
    const int sex = role.getRoleSex();
    return sex == 1 || sex == 4 ? kBathGarmentBoy : kBathGarmentGirl;
}

DynamicNode* S_baseSink::getClothesNode(const RoleNode& role) {
    for (const auto& c : role.getChildren())
        if (auto* d = dynamic_cast<DynamicNode*>(c.get()); d && d->isItem() && d->_categoryName == kGarmentCategory)
            return d;
    return nullptr;
}

void S_baseSink::replace(RoleNode& role) {
    if (role._isSpecialRole) return;
    if (DynamicNode* worn = getClothesNode(role); worn && (worn->_tag == kBathGarmentBoy || worn->_tag == kBathGarmentGirl))
        return;
    replaceCloth(role);
}

std::shared_ptr<DynamicNode> S_baseSink::getBathCloth(RoleNode& role) {
    RecordPtr record = Record::make(kGarmentType, {{"tag", bathGarmentTag(role)},
                                                   {"position", Params::fromPoint(kGarmentBuildPos)},
                                                   {"isNew", true}});
    auto garment = std::dynamic_pointer_cast<DynamicNode>(ZimoTool::instance().loadUI(record, this));
    if (!garment) {
        engine::Log::warning(std::string(kGarmentType) + " could not be built: the character bathes in its clothes");
        return nullptr;
    }
    _clothesNode = garment;
    return garment;
}

void S_baseSink::replaceCloth(RoleNode& role) {
    std::shared_ptr<DynamicNode> old;
    if (DynamicNode* worn = getClothesNode(role)) old = std::static_pointer_cast<DynamicNode>(worn->shared_from_this());
    std::shared_ptr<DynamicNode> garment = getBathCloth(role);
    if (!garment) return;

    PlaceParams wear;
    wear.pos = kGarmentWornPos;
    wear.z = 1;
    wear.noIgnore = true;
    garment->placeNode(&role, wear);
    if (garment->_status == 2) garment->setNodeStatus(1);
    auto effect = Tool::createParticle(kChangeParticle, &role);
    effect->setPosition({role.getContentSize().width / 2, role.getContentSize().height / 2});
    effect->setLocalZOrder(1000);

    if (old) {
        // The record of the worn garment lives in the character's record, which the
        // layout's own re-filing does not search: it leaves that record first.
        if (role._myInfo && old->_myInfo) role._myInfo->removeChild(old->_myInfo.get());
        old->setVisible(true);
        old->setNodeStatus(2);
        old->_ignoreTouch = false;
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        const double x = getWorldBoundingBox().minX() - zk::N::random(40, 70);
        double y = role.getWorldBoundingBox().minY() +
                   (old->getContentSize().height + zk::N::random(30, 50)) * scale;
        settleGarment(*old, {x, std::max(y, kThrownMinY)});
    }
    // The character's record changed (its garments): the character table is stored.
    ZimoTool::instance().markDirty(&role);
}

void S_baseSink::settleGarment(DynamicNode& garment, const engine::Vec2& screenPoint) {
    WorldRoot* root = ZimoTool::instance().rootNode();
    if (!root) return;
    garment.setHolder(nullptr);
    garment.changeParentKeepingWorld(root, garment.getLocalZOrder());
    garment.setPosition(root->convertToNodeSpace(screenPoint));
    garment.placeFloor();
}

// --- pictures and frame runs ---

void S_baseSink::playStreamOpen(engine::Sprite& stream, const std::string& prefix) {
    zk::A::line({{"imagerange", prefix, 1, 3, kFrameTime},
                 zk::A::cycle({{"imagerange", prefix, 3, 8, kFrameTime}})})
        .at(&stream);
}

void S_baseSink::playStreamClose(engine::Sprite& stream, const std::string& prefix) {
    zk::A::line({{"imagerange", prefix, 10, 3, kFrameTime}, {"hide"}}).at(&stream);
}

void S_baseSink::playSplash(engine::Sprite& splash, const std::string& prefix) {
    splash.stopAllActions();
    splash.setVisible(true);
    zk::A::cycle({{"image", prefix, 7, kFrameTime}}).at(&splash);
}

std::shared_ptr<engine::Sprite> S_baseSink::addPicture(const std::string& path, const engine::Vec2& position, double z,
                                                       const engine::Vec2& anchor) {
    auto s = engine::Sprite::create(path);
    s->setAnchorPoint(anchor);
    s->setPosition(position);
    addChild(s, z);
    return s;
}

engine::Rect S_baseSink::localBox(const engine::Rect& worldBox) const {
    engine::Vec2 a = convertToNodeSpace({worldBox.minX(), worldBox.minY()});
    engine::Vec2 b = convertToNodeSpace({worldBox.maxX(), worldBox.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void S_baseSink::meltBathsalt(DynamicNode& salt) {
    ZimoTool::instance().removeData(salt);
    salt.clearNodeData();
    salt._ignoreTouch = true;
    salt._ignoreDetect = true;
    if (salt._moveAct) salt.stopAction(salt._moveAct);
    salt._moveAct.reset();
    zk::A::line({zk::A::together({{"scaleTo", kMeltTime, 0.2 * salt.getScaleX()}, {"fadeTo", kMeltTime, 0}}),
                 {"remove"}})
        .at(&salt);
}

}  // namespace common
