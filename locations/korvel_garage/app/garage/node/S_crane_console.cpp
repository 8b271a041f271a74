/*
 * Shows the two buttons of the hoist's console and passes presses and drops on to the hoist. The
 * hoist is looked up through the layer at each use, so the console also works when there is none:
 * the buttons still switch and drops go to the floor. Button numbers equal the hoist's status
 * values, which lets btnClick hand its number straight to feedbackEvent.
 */
#include "locations/korvel_garage/app/garage/node/S_crane_console.h"

#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/S_crane.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

// State 1 is the released picture and state 2 the pressed one.
std::string picture(int n, int state) {
    return "garage/static/sjyc/console/" + std::to_string(n) + "_" + std::to_string(state) + ".png";
}

}  // namespace

void S_crane_console::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_crane_console";
    _imgName.clear();
}

void S_crane_console::loadOther() {
    setContentSize(kSize);
    _body = engine::Sprite::create("garage/static/sjyc/console/1.png");
    _body->setPosition({kSize.width / 2, -kSize.height / 2});
    addChild(_body);
    const engine::Vec2 at[2] = {{48, 160}, {115, 160}};
    for (int i = 0; i < 2; ++i) {
        _btnTab[i] = engine::Sprite::create(picture(i + 1, 1));
        _btnTab[i]->setPosition(at[i]);
        _body->addChild(_btnTab[i]);
    }
}

// Null when there is no layer, no registered hoist, or the hoist is gone. The pointer does not
// keep the hoist alive, so use it at once and do not store it.
S_crane* S_crane_console::crane() const {
    Main* m = Main::current();
    if (!m || !m->_crane) return nullptr;
    return dynamic_cast<S_crane*>(m->_crane->lock().get());
}

void S_crane_console::initData() {
    // The hoist ignores a request for its own status, so this only sets the button pictures.
    if (S_crane* c = crane()) btnClick(c->_status);
}

bool S_crane_console::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // The split is at x 81.25; a touch exactly there counts as left. The click sound is played
    // here, not in btnClick, so initData stays silent.
    const int btn = convertToNodeSpace({x, y}).x > kSize.width / 2 ? 2 : 1;
    zk::soundEffect().play(btn == 1 ? kSound1 : kSound2);
    btnClick(btn);
    return true;
}

void S_crane_console::btnClick(int btn) {
    if (btn != 1 && btn != 2) return;
    _btnTab[btn - 1]->setPicture(picture(btn, 2));
    _pressed = btn;
    if (S_crane* c = crane()) c->feedbackEvent(btn);
    const int other = btn == 1 ? 2 : 1;
    _btnTab[other - 1]->setPicture(picture(other, 1));
}

bool S_crane_console::staticJudgeNode(common::DynamicNode& node, bool behind) {
    // With no hoist there is nowhere to put it: the floor in front of the console.
    if (S_crane* c = crane()) return c->staticJudgeNode(node, behind);
    placeFloor(node);
    return true;
}

}  // namespace korvel_garage
