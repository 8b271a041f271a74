/*
 * Gives its subclasses a picture chosen by folder and tag, and a squash played on each tap that
 * finds the piece at rest.
 */
#include "locations/korvel_mermaidpark/app/park/node/SquashPiece.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void SquashPiece::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    // ctor is an ordinary method, not a constructor, so folder() reaches the subclass: S_tyre with
    // tag 3 loads park/static/tyre/3.png.
    _imgName = "park/static/" + folder() + "/" + std::to_string(_tag) + ".png";
    _ignoreDetect = true;
}

bool SquashPiece::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    if (const std::string s = tapSound(); !s.empty()) zk::soundEffect().play(s);
    // Each step is a multiple of the resting scale, and the last returns to exactly k, so repeated
    // taps do not change the size.
    const double k = _size / holderSize();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kStep, 1.1 * k, 0.9 * k),
        engine::ScaleTo::create(kStep, 1 * k, 1.1 * k),
        engine::ScaleTo::create(kStep, k, k),
        engine::CallFunc::create([weak] {
            if (auto p = std::dynamic_pointer_cast<SquashPiece>(weak.lock())) p->_isTouch = false;
        }),
    }));
    return true;
}

}  // namespace korvel_mermaidpark
