/*
 * Turns a tap into one falling part and hands that part over when its fall ends. clickBtnEvent
 * starts two things side by side: pipeEffect, whose last step frees the button, and rubbishAppear,
 * which builds the part from a random record. The part falls as a child of the background and
 * without its record, then gets the record back, and handOver moves it to Main and offers it to
 * the bin. Callbacks hold weak pointers, so the pipe or the part may vanish during the fall.
 */
#include "locations/korvel_garage/app/garage/node/S_rubbish_pipe.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/S_rubbish_box.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void S_rubbish_pipe::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_rubbish_pipe";
    _ignoreDetect = true;
}

void S_rubbish_pipe::loadOther() {
    setContentSize(kSize);
    _pipe = engine::Sprite::create("garage/static/dustbin/pipe/1.png");
    _pipe->setAnchorPoint({0.5, 1});
    _pipe->setPosition({97.22, 264.66});
    addChild(_pipe, 50);
    _btn = engine::Sprite::create("garage/static/dustbin/pipe/btn1.png");
    _btn->setPosition({76.82, 60.9});
    _pipe->addChild(_btn, 50);
    if (Main* main = Main::current()) main->_rubbishPipe = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_rubbish_pipe::onTouchBegan2(double, double, const engine::TouchEvent&) {
    clickBtnEvent();
    return true;
}

// The flag holds off further taps until the squash is over. Without a Main or its background the
// pipe still squashes, but no part appears.
void S_rubbish_pipe::clickBtnEvent() {
    if (_isBeClick) return;
    _isBeClick = true;
    zk::soundEffect().play(kTapSound);
    _btn->setPicture("garage/static/dustbin/pipe/btn2.png");
    pipeEffect();
    rubbishAppear();
}

void S_rubbish_pipe::pipeEffect() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Three steps of 0.1 s, so the button is ready again 0.3 s after the tap.
    zk::A::at(_pipe, {{"scaleTo", kSquashStep, 1.15, 0.95},
                      {"scaleTo", kSquashStep, 0.95, 1.15},
                      {"scaleTo", kSquashStep, 1.0},
                      {"fn", [weak] {
                           auto self = std::dynamic_pointer_cast<S_rubbish_pipe>(weak.lock());
                           if (!self) return;
                           self->_btn->setPicture("garage/static/dustbin/pipe/btn1.png");
                           self->_isBeClick = false;
                       }}});
}

// Draws 1 to 5 name a part directly, higher ones leave it to e: (3, 0) gives a tyre, (9, 2) a
// sticker, (9, 3) a nail. With even draws a nail comes 7 times in 15, a tyre and a sticker 7 times
// in 30 each, and a hammer once in 15.
const char* S_rubbish_pipe::partFor(int d, int e) {
    static const char* const first[] = {"D_iron_hammer", "D_nail", "D_vehicle_tyre", "D_dticker", "D_nail"};
    if (d >= 1 && d <= 5) return first[d - 1];
    if (e == 1) return "D_vehicle_tyre";
    if (e == 2) return "D_dticker";
    return "D_nail";
}

common::RecordPtr S_rubbish_pipe::getNewNodeInfo() const {
    const int d = zk::N::random(1, 15);
    // The second draw is made only when partFor will look at it.
    const int e = d > 5 ? zk::N::random(1, 4) : 0;
    const std::string type = partFor(d, e);
    const engine::Vec2 at = getPosition();
    // Starts up to 10 units to either side of the pipe's position and 50 above it, one order below
    // the pipe, so that the part comes out from behind it.
    nlohmann::json params{{"position", {at.x + zk::N::random(-10, 10), at.y + 50}}, {"z", _z - 1}, {"isNew", true}};
    // A nail's variant is stored under "types", a tyre's or a sticker's under "tag"; a hammer has
    // none.
    if (type == "D_nail") params["types"] = zk::N::random(1, 5);
    else if (type == "D_vehicle_tyre") params["tag"] = zk::N::random(1, 7);
    else if (type == "D_dticker") params["tag"] = zk::N::random(1, 12);
    return common::Record::make(type, std::move(params));
}

void S_rubbish_pipe::rubbishAppear() {
    Main* main = Main::current();
    if (!main || !main->_bg) return;
    auto part = std::dynamic_pointer_cast<common::DynamicNode>(
        common::ZimoTool::instance().loadUI(getNewNodeInfo(), main->_bg.get()));
    if (!part) return;
    // The part cannot be grabbed during its fall.
    part->_ignoreTouch = true;
    if (auto bin = std::dynamic_pointer_cast<S_rubbish_box>(main->_rubbish_box.lock())) bin->markCreatedByPipe(*part);
    // Reads the record, so it must come before the record is moved out of the part below.
    zk::Analytics::instance().event("garage_rubbish_pipe_part", nlohmann::json{{"node", part->_myInfo->node}});
    // A falling part is not saved: it holds its record back until it is placed.
    common::RecordPtr record = std::move(part->_myInfo);
    std::weak_ptr<engine::Node> self = weak_from_this();
    std::weak_ptr<engine::Node> weak = part;
    // A fall of 160 to 200 units from 50 above the pipe ends 110 to 150 below the pipe's position.
    const double drop = 160 + zk::N::random(0, 40);
    zk::A::at(part, {{"moveBy", kFall, engine::Vec2{0, -drop}}, {"fn", [self, weak, record] {
                         auto pipe = std::dynamic_pointer_cast<S_rubbish_pipe>(self.lock());
                         auto p = std::dynamic_pointer_cast<common::DynamicNode>(weak.lock());
                         if (!pipe || !p) return;
                         // The record goes back before handOver, so that the part has it when it
                         // is placed.
                         p->_myInfo = record;
                         pipe->handOver(*p);
                     }}});
}

// The fallen part goes to the bin; one the bin refuses goes to the floor in front of the
// car park, touchable and saved, instead of hanging where its fall ended.
void S_rubbish_pipe::handOver(common::DynamicNode& part) {
    Main* main = Main::current();
    if (!main || !part.getParent()) return;
    // The position is taken through world units into Main's units while the part still has its old
    // parent, so that it stays at the same spot on the screen.
    const engine::Vec2 world = part.getParent()->convertToWorldSpace(part.getPosition());
    part.setPosition(main->convertToNodeSpace(world));
    part.changeParent(main, _z - 1);
    auto bin = std::dynamic_pointer_cast<S_rubbish_box>(main->_rubbish_box.lock());
    if (bin && bin->staticJudgeNode(part)) return;
    // Undoes the touch lock from rubbishAppear for a part that did not stay in the bin.
    part._ignoreTouch = false;
    if (bin) bin->placeFloor(part);
    else part.placeFloor();
}

}  // namespace korvel_garage
