#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall::restaurant {

// The kitchen's recipe board: two lines of food pictures (ingredient + ingredient =
// the two mixed) picked by a recipe number that advances in the store at every build;
// a sparkle every 3 s; a tap makes the writing hop. Dropped things are never offered
// to it.
class S_blackboard : public common::StaticNode {
public:
    static constexpr const char* kRecipesKey = "KORVEL_RECIPES_ID";
    static constexpr const char* kTapSound = "sfx26105024";

    std::string TAG() const override { return "S_blackboard"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void addchristmasDecorate();

    // The stored number n (1 when absent) becomes (n mod 3) + 1, stored and returned.
    static int updateRecipesId();
    // Three recipe rows of four entries (food type x 100 + picture number).
    static const std::vector<std::vector<int>>& getFoodTab();
    // The picture of a mixed entry: its _pile picture when one exists, else for type 3
    // its _2 picture when one exists, else its plain picture.
    static std::string mixPicture(int entry);
    // The scale of an ingredient picture w wide: max(0.5, 1 - w / 150).
    static double foodScale(double width);

    void loadReadyFood(int line, double y);
    void loadMixFood(int line, double y);
    void loadParticle();

    std::shared_ptr<engine::Node> _emptyNode;
    bool _isTouch = false;
};

}  // namespace korvel_mall::restaurant
