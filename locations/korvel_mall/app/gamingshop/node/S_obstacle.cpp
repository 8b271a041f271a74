/*
 * Builds the post's two lamps and blinks them through passes that plan one another. A tap runs
 * touchEvent, which starts one lampPass chain per lamp; each pass toggles that lamp's glow and
 * plans the next one 0.2 s later. The lower lamp's chain also clears _isTouch, the flag that keeps
 * touchEvent from starting again too soon.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_obstacle.h"

#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr const char* kFolder = "gamingshop/static/door/obstacle/";
constexpr std::size_t kLowerLamp = 1;
}  // namespace

void S_obstacle::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_obstacle";
    _ignoreDetect = true;
}

void S_obstacle::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_obstacle::loadOther() {
    struct Place {
        const char* name;
        engine::Vec2 picture;
        engine::Vec2 glow;
        // The upper glow is set up fully transparent, so only the lower lamp shows.
        bool transparent;
    };
    const Place places[] = {{"1", {11, 84.12}, {11.7, 84.1}, true}, {"2", {11, 68.33}, {11.7, 68.3}, false}};
    _light.clear();
    for (const Place& p : places) {
        Lamp lamp;
        lamp.picture = engine::Sprite::create(std::string(kFolder) + p.name + ".png");
        lamp.picture->setPosition(p.picture);
        addChild(lamp.picture, 50);
        lamp._lightNode = engine::Sprite::create(std::string(kFolder) + p.name + "_1.png");
        lamp._lightNode->setPosition(p.glow);
        lamp._lightNode->setVisible(false);
        if (p.transparent) lamp._lightNode->setOpacity(0);
        addChild(lamp._lightNode, 51);
        _light.push_back(lamp);
    }
}

bool S_obstacle::onTouchBegan2(double, double, const engine::TouchEvent&) {
    touchEvent();
    return true;
}

void S_obstacle::touchEvent() {
    if (_isTouch) return;
    _isTouch = true;
    zk::soundEffect().play(kSound);
    for (std::size_t i = 0; i < _light.size(); ++i) lampPass(i, 0);
}

// Passes 0 to 3 toggle the lamp at 0, 0.2, 0.4 and 0.6 s, and pass 4 only returns. The number of
// toggles is even, so a blink leaves the lamp as it found it, even when another blink starts at
// 0.5 s over its last passes.
void S_obstacle::lampPass(std::size_t lamp, int pass) {
    if (lamp >= _light.size()) return;
    if (pass == kPasses) return;
    Lamp& l = _light[lamp];
    l.on = !l.on;
    if (l._lightNode) l._lightNode->setVisible(l.on);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak, lamp, pass] {
            auto self = std::dynamic_pointer_cast<S_obstacle>(weak.lock());
            if (!self) return;
            // Tied to one lamp so that the flag is cleared once per blink: at 0.4 s, when pass is
            // 1 and pass + 1 is 2.
            if (lamp == kLowerLamp && pass + 1 == kBusyPasses) self->_isTouch = false;
            self->lampPass(lamp, pass + 1);
        },
        kPass);
}

}  // namespace korvel_mall::gamingshop
