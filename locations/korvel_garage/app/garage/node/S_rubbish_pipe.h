#pragma once

#include <string>

#include "common/objects/StaticNode.h"
#include "common/records/Record.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The parts pipe over the parts bin: a tap squashes it and drops one random spare part
// (a hammer, a nail, a tyre or a sticker) out of its mouth into the bin.
class S_rubbish_pipe : public common::StaticNode {
public:
    static constexpr engine::Size kSize{200, 260};
    static constexpr const char* kTapSound = "sfx26119003";
    static constexpr double kSquashStep = 0.1;
    static constexpr double kFall = 0.3;

    std::string TAG() const override { return "S_rubbish_pipe"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void clickBtnEvent();
    void pipeEffect();
    void rubbishAppear();
    // A record of a random part at the pipe's mouth.
    common::RecordPtr getNewNodeInfo() const;
    // The part's type for a draw of d (1 to 15) and, when d > 5, e (1 to 4).
    static const char* partFor(int d, int e);

    engine::SpritePtr _pipe;
    engine::SpritePtr _btn;
    bool _isBeClick = false;

private:
    void handOver(common::DynamicNode& part);
};

}  // namespace korvel_garage
