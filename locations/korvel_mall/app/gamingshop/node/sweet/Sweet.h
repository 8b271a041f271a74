#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/SweetGame.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::sweet {

// A candy in a bubble of the candy game: launched from the planet towards the bottom,
// left or right edge (never the top), popped by the child's swipe (its bubble bursts and
// a trail flies to the score bar); a candy that gives time sends a copy of itself to the
// countdown bar's alarm clock.
class Sweet : public zk::Class<engine::Sprite> {
public:
    enum class Edge { Bottom, Left, Right };
    static constexpr const char* kPrefix = "gamingshop/sweet/item/";
    static constexpr const char* kBubble = "gamingshop/sweet/bubble/";
    static constexpr const char* kLaunchSound = "sfx26110040";
    static constexpr const char* kBurstSound = "sfx26110041";
    static constexpr double kTrailTime = 0.3;
    static constexpr double kTimeCopyTime = 0.4;

    // A candy of the kind (its picture kPrefix + kind + ".png") for the popup.
    static std::shared_ptr<Sweet> create(int kind, const std::weak_ptr<SweetGame>& popup);
    std::string TAG() const override { return "Sweet"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    // The edge a draw of 2 to 9 sends a candy to: 2 to 5 the bottom, 6 and 7 the left,
    // 8 and 9 the right.
    static Edge edgeOf(int draw);
    void flyAction(double time = 1);
    void floatAction();
    void touchEffect();
    void bubbleEffect();
    void scaleEffect();
    void changeCountEffect();
    // Takes the candy out of the popup's _sweet, keeping the others' order.
    void takeOut();

    int _kind = 1;
    std::string _imgName;
    std::weak_ptr<SweetGame> _popup;
    std::shared_ptr<engine::Sprite> _bubble;
    // The edge of the last launch.
    Edge _edge = Edge::Bottom;
};

}  // namespace korvel_mall::gamingshop::sweet
