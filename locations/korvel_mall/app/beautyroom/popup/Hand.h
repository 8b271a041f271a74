#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "zk/core/Class.h"

namespace korvel_mall::beautyroom {

class PopupNail;

// The whole hand of one skin in the nail popup, with its five fingers and their nails.
// A tap on finger i while no finger is up asks the popup to bring that finger in
// (fingerEnter); the hand stays shown behind the finger. addNewNail puts the nail the
// last finger captured on that finger of the hand; enter brings the hand back into view.
//
// Params: id (the skin: 1 yellow, 2 black, 3 white).
class Hand : public zk::Class<engine::Node> {
public:
    static constexpr int kFingers = 5;

    static std::shared_ptr<Hand> create(int handId, PopupNail& popup);

    std::string TAG() const override { return "Hand"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    // The palm and the fingers take touches.
    bool hitTest(const engine::Vec2& worldPoint) const override;

    // The nail a finger captured (Finger::shotNail), shown by the next addNewNail.
    void takeNail(int fingerId, std::shared_ptr<engine::RenderTexture> picture);
    void addNewNail();
    void enter();

    static std::string handPicture(int handId);
    static std::string fingerPicture(int handId, int fingerId);
    static std::string nailPicture(int handId, int fingerId);

    int _handId = 1;
    std::weak_ptr<PopupNail> _popup;
    std::shared_ptr<engine::Sprite> _palm;
    // Finger i at index i - 1, each with its nail.
    std::array<std::shared_ptr<engine::Sprite>, kFingers> _fingers;
    std::array<std::shared_ptr<engine::Sprite>, kFingers> _nails;
    // The size of each nail on the hand, which a captured nail is drawn at.
    std::array<engine::Size, kFingers> _nailSizes{};

private:
    int _newNailFinger = 0;
    std::shared_ptr<engine::RenderTexture> _newNail;
    // The captured nails shown on the hand, kept alive with it.
    std::map<int, std::shared_ptr<engine::RenderTexture>> _shownNails;
};

}  // namespace korvel_mall::beautyroom
