/*
 * Builds the closed front in onRender, then answers touches with a voice line and a swinging
 * notice. Part of the front lives outside its own node: the door and the barrier are attached
 * through the world root, so the door adds _pos to its local offsets and sends drops back through
 * a callback. Two members act as busy marks, _isPlayTipVoice for the line and _billboardSd for the
 * notice, and delayed callbacks clear them. The callbacks hold weak pointers, so they do nothing
 * once the front is gone. Touches are also passed to the main layer, which receives the front as
 * their source.
 */
#include "locations/korvel_mall/app/select/node/S_shopBarber.h"

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/S_normal.h"
#include "common/records/Record.h"
#include "common/tool/ActionFn.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"
#include "locations/korvel_mall/app/select/node/S_guardrail.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

void addPicture(engine::Node& on, const std::string& file, engine::Vec2 at, int z) {
    auto s = engine::Sprite::create(file);
    s->setAnchorPoint({0, 0});
    s->setPosition(at);
    on.addChild(s, z);
}

}  // namespace

void S_shopBarber::onRender() {
    common::StaticNode::onRender();
    loadDisplay2();
    loadSignboard();
    loadGuardrail();
}

void S_shopBarber::loadDisplay2() {
    const std::string folder = kFolder;
    addPicture(*this, folder + "window.png", {508.91, 123.58}, 10);
    addPicture(*this, folder + "signboard_base.png", {244, 375}, 8);
    addPicture(*this, folder + "1.png", {65.73, 125}, 10);
    addFloorPicture({"select/3/background/barbershop/top.png", {0, 0}, {2030, 212.04}, -7990});
    loadDoor();
}

// Without a world root there is no door and _billboard stays null, which onTouchBegan2 checks
// before swinging it.
void S_shopBarber::loadDoor() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    // The door is a zone showing its picture, not a piece of the layout: what is dropped
    // on it goes where a drop on the front goes.
    constexpr double z = -7992;
    auto door = std::make_shared<common::S_normal>();
    door->_typeName = "S_normal";
    door->ctor({{"imgName", std::string(kFolder) + "door.png"},
                {"position", {174.08 + _pos.x, 25.04 + _pos.y}},
                {"anchor", {0, 0}},
                {"z", z}});
    root->addChild(door, z);
    door->onRender();
    common::ZimoTool::instance().addBuilt(door);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The door outlives no front through this callback: it holds a weak pointer, and a drop after
    // the front is gone yields false.
    door->onDrop = [weak](common::DynamicNode& node, bool behind) {
        auto front = std::dynamic_pointer_cast<S_shopBarber>(weak.lock());
        return front && front->staticJudgeNode(node, behind);
    };
    auto notice = engine::Sprite::create(std::string(kFolder) + "billboard.png");
    // The anchor near the top edge is the pivot, so a rotation of the notice turns it about the
    // point it hangs from.
    notice->setAnchorPoint({0.4, 0.94});
    notice->setPosition(37, 188);
    door->addChild(notice, 50);
    _billboard = notice;
}

void S_shopBarber::loadGuardrail() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    auto rec = common::Record::make("S_guardrail", {{"imgName", "select/building.png"}, {"position", {2504, 243.6}}, {"z", -7980}});
    _guardrail = common::ZimoTool::instance().loadUI(rec, root);
    if (!_guardrail) return;
    _guardrail->_myInfo.reset();
    // The barrier gets a link back to this front; the cast leaves a loaded object of another type
    // untouched.
    if (auto* g = dynamic_cast<S_guardrail*>(_guardrail.get()))
        g->_shop = std::static_pointer_cast<S_shopBarber>(shared_from_this());
}

// The mark is set at the tap, before the kVoiceDelay wait, so a second tap during the wait cannot
// queue a second line. With a length of 3 it is cleared 0.3 + 3 = 3.3 after the tap; until then a
// tap only reports the event.
void S_shopBarber::playTipVoice() {
    if (_isPlayTipVoice) {
        zk::Analytics::instance().event("beautyroom_renovation_tap");
        return;
    }
    _isPlayTipVoice = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak] {
        auto self = std::dynamic_pointer_cast<S_shopBarber>(weak.lock());
        if (!self) return;
        zk::soundVoice().play(kVoice);
        // A voice the service does not know still frees the line after a moment.
        const double length = zk::sound().soundDuration(zk::SoundKind::Voice, kVoice, kDefaultVoiceLength);
        self->plan([weak] {
            if (auto s = std::dynamic_pointer_cast<S_shopBarber>(weak.lock())) s->_isPlayTipVoice = false;
        }, length);
    }, kVoiceDelay);
}

bool S_shopBarber::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    playTipVoice();
    // The stored sound handle keeps a swing from being started over a running one; the swing's
    // callback resets it, not the end of the sound.
    if (!_billboardSd && _billboard) {
        _billboardSd = zk::soundEffect().play(kNoticeSound);
        common::ActionFn::SwingOptions options;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        options.callback = [weak] {
            if (auto s = std::dynamic_pointer_cast<S_shopBarber>(weak.lock())) s->_billboardSd.reset();
        };
        common::ActionFn::swingAction2(*_billboard, options);
    }
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_shopBarber::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeMove(x, y, touches, this);
}

void S_shopBarber::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_mall
