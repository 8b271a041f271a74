/*
 * Builds a neon sign from a board, five stars and two bulb strings, and switches them by taps. A
 * tap is tested against the star boxes first, then against the board's opaque pixels. Both ways
 * lead through touchPart or touchMainBody, which skip a light that is still playing. The bulbs
 * keep no state of their own: colorLamp and colorLampSound follow the board's isLit, so they have
 * to run after the board has switched.
 */
#include "locations/korvel_mall/app/select/node/S_light_board.h"

#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr const char* kBulbsOn = "sfx26109027";
constexpr const char* kBulbsLoop = "sfx26109028";
constexpr const char* kBulbsOff = "sfx26109029";

std::string picture(const std::string& name) { return std::string(S_light_board::kFolder) + name; }

// Star centres in the board's own space; star i uses entry i - 1 and the pictures i_1 (glow) and
// i_2 (plain).
const std::array<engine::Vec2, S_light_board::kStars> kStarAt{{{364, 118}, {117, 66}, {67, 166}, {655, 61}, {601, 137}}};

}  // namespace

void S_light_board::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_light_board";
    _ignoreDetect = true;
    if (_imgName.empty()) _imgName = picture("0_2.png");
}

void S_light_board::loadOther() {
    const engine::Size size = getContentSize();
    _board->_lightNode = engine::Sprite::create(picture("0_1.png"));
    _board->_lightNode->setPosition(size.width / 2, size.height / 2);
    _board->_fadeOutTime = kFadeOut;
    addChild(_board->_lightNode);
    for (int i = 1; i <= kStars; ++i) {
        auto star = std::make_shared<NeonLight>();
        star->_plain = engine::Sprite::create(picture(std::to_string(i) + "_2.png"));
        star->_plain->setPosition(kStarAt[static_cast<std::size_t>(i - 1)]);
        addChild(star->_plain);
        const engine::Size ss = star->_plain->getContentSize();
        star->_lightNode = engine::Sprite::create(picture(std::to_string(i) + "_1.png"));
        star->_lightNode->setPosition(ss.width / 2, ss.height / 2);
        star->_plain->addChild(star->_lightNode);
        star->_fadeOutTime = kFadeOut;
        star->_id = i;
        _star[static_cast<std::size_t>(i - 1)] = star;
    }
    // Comes last because colorLamp asks the board whether it is lit. No sound starts here; the
    // loop begins when a tap lights the board again.
    loadColorLamp();
}

void S_light_board::loadColorLamp() {
    loadColorLamp1();
    loadColorLamp2();
    colorLamp();
}

void S_light_board::loadColorLamp1() {
    loadLampString(0, "line.png", {-177, 196}, {{{357, 20}, {249, 4}, {144, 15}, {39, 49}}});
}

void S_light_board::loadColorLamp2() {
    loadLampString(1, "line2.png", {887, 215}, {{{334, 31}, {249, 9}, {167, 3}, {88, 13}}});
}

void S_light_board::loadLampString(int string, const char* name, engine::Vec2 at,
                                   const std::array<engine::Vec2, kBulbs>& bulbs) {
    auto line = engine::Sprite::create(picture(name));
    line->setPosition(at);
    // Depth -1 puts the string behind the board's picture. The bulbs are its children, so their
    // points are in the string's space, and each hangs from the middle of its top edge.
    addChild(line, -1);
    auto& list = _lamp[static_cast<std::size_t>(string)];
    list.clear();
    for (const engine::Vec2& p : bulbs) {
        auto bulb = engine::Sprite::create(picture("lamp_1.png"));
        bulb->setAnchorPoint({0.5, 1});
        bulb->setPosition(p);
        line->addChild(bulb);
        list.push_back(bulb);
    }
}

void S_light_board::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    // The flashing loop would otherwise sound on over the next floor.
    zk::sound().stopSound(sfx26109028);
    // An emptied handle keeps a later colorLampSound from stopping a sound that has already ended.
    sfx26109028 = zk::kEmptySoundHandle;
}

void S_light_board::touchPart(NeonLight& star) {
    if (star._isPlaying) return;
    star._isPlaying = true;
    switchLight(star);
}

void S_light_board::touchMainBody(engine::Vec2) {
    if (_board->_isPlaying) return;
    _board->_isPlaying = true;
    setScale(_size / holderSize());
    switchLight(*_board);
    colorLamp();
    colorLampSound();
}

void S_light_board::colorLamp() {
    const bool lit = _board->isLit();
    for (auto& string : _lamp) {
        for (std::size_t k = 0; k < string.size(); ++k) {
            const auto& bulb = string[k];
            bulb->stopAllActions();
            if (!lit) {
                bulb->setPicture(picture("lamp_1.png"));
                continue;
            }
            // Neighbours flash in opposite colours: bulb 1 shows lamp_3 then lamp_2, bulb 2 lamp_2
            // then lamp_3. A cycle takes 0.2 + 0.5 + 0.3 = 1 s, and the last and first delays join
            // so that each colour stays for 0.5 s.
            const int i = static_cast<int>(k) + 1;
            const std::string first = picture("lamp_" + std::to_string(i % 2 + 2) + ".png");
            const std::string second = picture("lamp_" + std::to_string(3 - i % 2) + ".png");
            zk::A::cycle({{"delay", 0.2}, {"display", first}, {"delay", 0.5}, {"display", second}, {"delay", 0.3}})
                .at(bulb);
        }
    }
}

void S_light_board::colorLampSound() {
    if (_board->isLit()) {
        _sfx26109027 = zk::soundEffect().play(kBulbsOn);
        sfx26109028 = zk::soundEffect().play(kBulbsLoop, true);
        return;
    }
    if (sfx26109028) zk::sound().stopSound(sfx26109028);
    sfx26109028 = zk::kEmptySoundHandle;
    zk::soundEffect().play(kBulbsOff);
}

bool S_light_board::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    const engine::Vec2 p = convertToNodeSpace({x, y});
    for (const NeonLightPtr& star : _star) {
        if (!star->_plain || !star->_plain->getBoundingBox().containsPoint(p)) continue;
        // A star still playing ignores the switch but takes the tap and sounds all the same.
        touchPart(*star);
        touchSound(*star);
        return true;
    }
    if (!isTouchNotAlpha(x, y)) return false;
    // Read before touchMainBody switches the board. With the board lit and an idle star dark, the
    // star is first set to lit, so its switch leaves it dark like the board.
    const int current = _board->_state;
    for (const NeonLightPtr& star : _star) {
        // Every idle star takes the opposite of the board's present state; a star still
        // fading or flickering keeps the state its glow shows.
        if (!star->_isPlaying) star->_state = current;
        touchPart(*star);
    }
    touchMainBody(p);
    touchSound(*_board);
    return true;
}

}  // namespace korvel_mall
