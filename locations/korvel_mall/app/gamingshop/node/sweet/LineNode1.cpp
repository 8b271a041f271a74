/*
 * Draws one stroke by scaling a picture from zero width. initData has to come before drawLine,
 * which stretches to the scale worked out there, and outStage then fades the node and removes it.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/LineNode1.h"

#include "zk/actions/A.h"

namespace korvel_mall::gamingshop::sweet {

void LineNode1::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    _imgName = params.value("imgName", std::string());
}

void LineNode1::onRender() {
    zk::Class<engine::Sprite>::onRender();
    if (!_imgName.empty()) setPicture(_imgName);
}

void LineNode1::onEnterTransitionFinish() {
    zk::Class<engine::Sprite>::onEnterTransitionFinish();
    bindTouch();
}

void LineNode1::initData(std::optional<double> dis) {
    length = getContentSize().width;
    maxDis = dis.value_or(length);
    // A picture 200 wide and a distance of 50 give 0.25; a picture without width gives 0 instead
    // of a division by zero.
    scaleXNum = length == 0 ? 0 : maxDis / length;
    setScaleX(0);
}

void LineNode1::drawLine(std::function<void()> callback) {
    // The last number is the vertical scale, so the line also thickens as it stretches.
    zk::A::at(this, {{"scaleTo", kDrawTime, scaleXNum, 2}, {"fn", [callback] {
                                                               if (callback) callback();
                                                           }}});
}

void LineNode1::outStage() { zk::A::at(this, {{"fadeOut", kOutTime}, {"remove"}}); }

}  // namespace korvel_mall::gamingshop::sweet
