#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::toyshop {

// A carriage of the toy train (a child piece of the train), red, yellow or blue by its
// tag. It carries up to ten small items at 0.8 of their size; nothing stacks on them. A
// tap on it acts as a tap on the train.
class S_carriage : public common::StaticNode {
public:
    static constexpr int kCapacity = 10;
    static constexpr double kItemScale = 0.8;
    static constexpr double kMaxWidth = 88;
    static constexpr double kMaxHeight = 60;
    static constexpr double kMargin = 10;

    std::string TAG() const override { return "S_carriage"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void workAction();
    void stopWork();
    // Nothing may be stacked on an item in the carriage.
    static void setIgnoreDetct(common::DynamicNode& node);

    std::shared_ptr<engine::Sprite> _wheel;
};

}  // namespace korvel_mall::toyshop
