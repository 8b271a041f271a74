#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/com/node/NeonLight.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall {

// The sky garden's neon sign: a lit board with five lit stars and two strings of four
// coloured bulbs. A tap on a star (by its box) switches that star; a tap on an opaque
// pixel of the board switches the board, brings every idle star to the board's new
// state and turns the bulbs' flashing off or on, each light with its neon sound and the
// touched light's resulting-state sound once more. Nothing is saved: every visit starts
// lit with flashing bulbs. Leaving the floor stops the bulbs' flashing loop.
class S_light_board : public common::StaticNode {
public:
    static constexpr const char* kFolder = "select/4/static/light_board/";
    static constexpr int kLit = 1;
    static constexpr int kDark = 2;
    static constexpr int kStars = 5;
    static constexpr int kBulbs = 4;
    // The board's lights fade out slower than the arcade's.
    static constexpr double kFadeOut = 1;

    std::string TAG() const override { return "S_light_board"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void switchLight(NeonLight& light) { light.switchState(); }
    void touchSound(const NeonLight& light) const { light.playStateSound(); }
    void touchPart(NeonLight& star);
    void touchMainBody(engine::Vec2 pos);
    void loadColorLamp();
    void loadColorLamp1();
    void loadColorLamp2();
    void colorLamp();
    void colorLampSound();

    // The board's glow over the board's own picture; the stars, each its picture and glow.
    NeonLightPtr _board = std::make_shared<NeonLight>();
    std::array<NeonLightPtr, kStars> _star;
    std::array<std::vector<std::shared_ptr<engine::Sprite>>, 2> _lamp;
    zk::SoundHandle _sfx26109027 = zk::kEmptySoundHandle;
    zk::SoundHandle sfx26109028 = zk::kEmptySoundHandle;

private:
    void loadLampString(int string, const char* picture, engine::Vec2 at, const std::array<engine::Vec2, kBulbs>& bulbs);
};

}  // namespace korvel_mall
