#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class D_mermaid;

// A stone pedestal in the pond that seats one mermaid (the right pedestal, tag 2, seats
// it facing the other way). Each mermaid seated or taken off changes the pond's mermaid
// count once the pond has registered. isPlace (1 free, 2 taken) lasts.
class S_platforms : public common::StaticNode {
public:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;
    static constexpr engine::Vec2 kSeat{35, 32};
    // A mermaid must be let go above this height on the pedestal.
    static constexpr double kMinDropY = 20;
    static constexpr double kBoxHeightFactor = 3;

    std::string TAG() const override { return "S_platforms"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void placeEvent(D_mermaid& mermaid);
    void setIsPlace(int isPlace);

    int _isPlace = kFree;

private:
    void tellPond(bool isAdd);
};

}  // namespace korvel_mermaidpark
