/*
 * Builds the counter's body from its main picture, the fronts laid over it and a shadow beneath,
 * and reports a drop area taller than the body.
 */
#include "locations/korvel_home/app/home/node/S_kitchen_cabinet.h"

#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {

void S_kitchen_cabinet::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "S_kitchen_cabinet";
    _imgName = "home/static/kitchencabinet/1.png";
}

void S_kitchen_cabinet::loadOther() {
    addPictures(*this, {{"home/static/kitchencabinet/2.png", {303.7, 64.8}, 500},
                        {"home/static/kitchencabinet/5.png", {485.7, 64.9}, 500},
                        {"home/static/kitchencabinet/4.png", {139.3, 64.8}, 500},
                        {"home/static/kitchencabinet/3.png", {106.2, 126.8}, 500},
                        {"home/static/sink/tap_2.png", {429.2, 119.1}, 500}});
    // The shadow is added in a call of its own so that the returned list holds just this sprite,
    // which is then widened slightly.
    auto shadow = addPictures(*this, {{"home/static/kitchencabinet/shadow.png", {423.0, -4.1}, -1, {0.5, 0}}});
    shadow[0]->setScaleX(1.01);
}

engine::Rect S_kitchen_cabinet::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // The box grows upwards only: a body 200 high, with its bottom at 50, answers from 50 to 310.
    return {box.minX(), box.minY(), box.size.width, box.size.height * kDropHeightFactor};
}

}  // namespace korvel_home
