/*
 * Builds a bunch of balloons from params and keeps them and their strings moving. The constructor
 * step filters the params into a tag list and a rest-point list that share one index; rendering
 * then creates one sprite per entry in the same order, so that index also picks a balloon's size,
 * lap time and centre of motion. Afterwards endless actions take over: one per balloon that moves
 * it, and one on the bunch that redraws the strings from the balloons' current positions.
 */
#include "common/objects/ChildrenDayBalloon.h"

#include <cstdlib>
#include <map>

#include "common/records/Params.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/OvalMove.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"

namespace common {
namespace {

// The end shared by the strings, in the bunch's own coordinates, the same space as the balloons'
// positions.
constexpr engine::Vec2 kKnot{11, 9};
constexpr int kBalloonZ = 50;

}  // namespace

// A balloon is positioned by its anchor, so with the anchor at the knot its position is also where
// its string ends. A tag missing from the table, such as 1, falls back to the picture's centre.
engine::Vec2 ChildrenDayBalloon::anchorOf(int tag) {
    static const std::map<int, engine::Vec2> anchors = {
        {2, {0.71, 0.04}},  {3, {0.20, 0.05}},  {4, {0.29, 0.05}},  {5, {0.77, 0.09}}, {6, {0.80, 0.11}},
        {7, {0.61, 0.11}},  {8, {0.47, 0.01}},  {9, {0.5, 0}},      {10, {0.36, 0.07}}, {11, {0.62, 0.08}},
        {12, {0.30, 0.06}}, {20, {0.36, 0.03}}, {22, {0.66, 0.09}}, {23, {0.34, 0.03}}, {24, {0.52, 0}},
        {25, {0.35, 0.09}}, {26, {0.32, 0.03}}};
    auto it = anchors.find(tag);
    return it == anchors.end() ? engine::Vec2{0.5, 0.5} : it->second;
}

double ChildrenDayBalloon::lapTime(std::size_t i) {
    static const double laps[kMaxBalloons] = {5, 7, 7, 6};
    // An index past the table reuses the last entry: lapTime(7) gives 6.
    return laps[i < kMaxBalloons ? i : kMaxBalloons - 1];
}

void ChildrenDayBalloon::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    const nlohmann::json& tags = params.contains("balloonTags") ? params["balloonTags"] : nlohmann::json::array();
    const nlohmann::json& points = params.contains("balloonPosList") ? params["balloonPosList"] : nlohmann::json::array();
    if (tags.is_array()) {
        for (std::size_t i = 0; i < tags.size(); ++i) {
            if (!tags[i].is_number()) continue;
            if (_balloonTags.size() == kMaxBalloons) {
                // There are four lap times: a fifth balloon has none.
                engine::Log::warning("balloon bunch: " + std::to_string(tags.size()) + " tags given, the first " +
                                     std::to_string(kMaxBalloons) + " are shown");
                break;
            }
            _balloonTags.push_back(tags[i].get<int>());
            // A missing or malformed point becomes {0, 0} instead of being skipped, because the
            // tag is already pushed and both lists must stay equally long.
            engine::Vec2 at{0, 0};
            if (points.is_array() && i < points.size() && points[i].is_array() && points[i].size() == 2 &&
                points[i][0].is_number() && points[i][1].is_number())
                at = {points[i][0].get<double>(), points[i][1].get<double>()};
            _balloonPosList.push_back(at);
        }
    }
    if (params.contains("balloonSizeList")) _balloonSizeList = params["balloonSizeList"];
    _basePicture = Params::text(params, "basePicture", _basePicture);
    if (params.contains("anchors") && params["anchors"].is_object())
        for (const auto& [tag, at] : params["anchors"].items())
            if (at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number())
                _anchors[std::atoi(tag.c_str())] = {at[0].get<double>(), at[1].get<double>()};
}

void ChildrenDayBalloon::onRender() {
    zk::Class<engine::Sprite>::onRender();
    loadBallon();
}

void ChildrenDayBalloon::loadBallon() {
    if (!_basePicture.empty()) setPicture(_basePicture);
    setAnchorPoint({0.5, 0});
    for (std::size_t i = 0; i < _balloonTags.size(); ++i) {
        auto b = engine::Sprite::create("common/balloon/" + std::to_string(_balloonTags[i]) + ".png");
        auto own = _anchors.find(_balloonTags[i]);
        // An anchor given in the params wins over the built-in table.
        b->setAnchorPoint(own != _anchors.end() ? own->second : anchorOf(_balloonTags[i]));
        b->setPosition(_balloonPosList[i]);
        double scale = 1;
        if (_balloonSizeList.is_array() && i < _balloonSizeList.size() && _balloonSizeList[i].is_number())
            scale = _balloonSizeList[i].get<double>();
        b->setScale(scale);
        addChild(b, kBalloonZ);
        _childList.push_back(b);
    }
    _drawNode = engine::DrawNode::create();
    // Below the balloons' z of 50, so the strings pass behind them.
    addChild(_drawNode, -1);
    balloonEffect();
}

void ChildrenDayBalloon::balloonEffect() {
    engine::Random& rnd = engine::Random::instance();
    for (std::size_t i = 0; i < _childList.size(); ++i) {
        const double rx = static_cast<double>(rnd.integer(5, 15));
        const double ry = static_cast<double>(rnd.integer(10, 15));
        _childList[i]->runAction(
            engine::Repeat::forever(engine::OvalMove::create(lapTime(i), _balloonPosList[i], rx, ry, true, 0)));
    }
    // The action repeats for ever, so it captures only a weak pointer: a shared one would let the
    // bunch's own action keep it alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::DelayTime::create(kStringStep), engine::CallFunc::create([weak] {
             auto self = std::dynamic_pointer_cast<ChildrenDayBalloon>(weak.lock());
             if (!self || !self->_drawNode) return;
             // Lines accumulate in the draw node, so the previous strings are wiped before the new
             // ones are drawn.
             self->_drawNode->clear();
             for (const auto& b : self->_childList) self->_drawNode->drawLine(kKnot, b->getPosition(), {255, 255, 255, 255});
         })})));
}

}  // namespace common
