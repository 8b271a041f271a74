#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall {

// A picture on the photo booth popup's stage that the child can touch: a portrait or a
// sticker. It keeps what the popup tracks of it; the popup gives its touch answers.
class StageSprite : public zk::Class<engine::Sprite> {
public:
    using BeganFn = std::function<int(StageSprite& self, double x, double y)>;
    using TouchFn = std::function<void(StageSprite& self, double x, double y)>;

    static std::shared_ptr<StageSprite> create(const std::string& picture);
    std::string TAG() const override { return "StageSprite"; }

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;

    BeganFn began;
    TouchFn moved;
    TouchFn ended;

    // The portrait number (1 to 14) or sticker kind (1 to 10); none once moved away.
    std::optional<int> _id;
    // The portrait's expression, 1 or 2.
    int _index = 1;
    bool _canTouch = false;
    std::shared_ptr<engine::Node> _particle;
    // A sticker's offset from the finger while it is dragged.
    engine::Vec2 _offset;
};

}  // namespace korvel_mall
