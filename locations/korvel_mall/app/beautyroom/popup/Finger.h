#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "zk/core/Class.h"

namespace korvel_mall::beautyroom {

class PopupNail;

// The finger that rises into the nail popup: its picture with the nail on top. The nail
// (_nail, a picture of the chosen shape) shows the polish painted on it and the pattern
// laid on it, both only on its opaque pixels, and carries the ornaments dropped on it
// (_ornaments). shotNail captures the whole nail for the hand.
//
// Params: id (the hand's skin), fingerId (1 ... 5).
class Finger : public zk::Class<engine::Node> {
public:
    // Where the nail's middle stands on the finger, finger units.
    static constexpr engine::Vec2 kNailPoint{100, 290};
    // The radius of one dab of polish, nail units.
    static constexpr double kDabRadius = 14;
    static constexpr int kFirstShape = 1;
    static constexpr int kOrnamentZ = 10;

    static std::shared_ptr<Finger> create(int handId, PopupNail& popup, int fingerId);

    std::string TAG() const override { return "Finger"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    // Paints a dab of polish id at a world point, on the nail's opaque pixels only.
    // True when the point lies on the nail's box.
    bool polishNail(const engine::Vec2& worldPoint, int id);
    // A stroke of polish has ended.
    void polishEnded() { _stroking = false; }
    void setPattern(int id);
    void setPatternScale(double scale);
    // Gives the nail shape id, keeping its polish and pattern.
    void setNail(int id);
    // Takes a dropped ornament over where it stands.
    void addOrnament(engine::Node& copy);
    // Captures the whole nail (shape, polish, pattern, ornaments) for the hand.
    void shotNail();

    static std::string shapePicture(int id);
    static std::string patternPicture(int id);
    static std::string fingerPicture(int handId, int fingerId);

    // The polish painted so far (a picture of the nail's size).
    const engine::RenderTexture* polishPicture() const { return _polishPicture.get(); }

    int _handId = 1;
    int _fingerId = 1;
    int _shape = kFirstShape;
    int _patternId = 0;
    double _patternScale = 1;
    bool _stroking = false;
    std::weak_ptr<PopupNail> _popup;
    std::shared_ptr<engine::Sprite> _fingerPic;
    // Holds the nail, its clipped polish and pattern, and the ornaments.
    std::shared_ptr<engine::Node> _nailNode;
    std::shared_ptr<engine::Sprite> _nail;
    std::vector<std::shared_ptr<engine::Node>> _ornaments;

private:
    void makePolishPicture(const engine::Size& size);
    std::shared_ptr<engine::Sprite> nailStencil() const;

    std::shared_ptr<engine::ClippingNode> _nailClip;
    std::shared_ptr<engine::Sprite> _polish;
    std::shared_ptr<engine::Sprite> _pattern;
    std::unique_ptr<engine::RenderTexture> _polishPicture;
    // The dab drawn into the polish picture, clipped to the nail's opaque pixels.
    std::shared_ptr<engine::ClippingNode> _dabClip;
    std::shared_ptr<engine::DrawNode> _dab;
};

}  // namespace korvel_mall::beautyroom
