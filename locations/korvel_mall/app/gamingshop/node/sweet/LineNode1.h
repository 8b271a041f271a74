#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::gamingshop::sweet {

// The candy game's swipe line: a picture that stretches out to a given length and
// fades away.
class LineNode1 : public zk::Class<engine::Sprite> {
public:
    static constexpr double kDrawTime = 0.3;
    static constexpr double kOutTime = 0.5;

    std::string TAG() const override { return "LineNode1"; }
    // imgName: the line's picture.
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;

    // Sets the full length (default the content width) and shrinks the line to nothing.
    void initData(std::optional<double> dis = std::nullopt);
    // Stretches the line out, then calls callback.
    void drawLine(std::function<void()> callback = {});
    void outStage();

    double length = 0;
    double scaleXNum = 1;
    double maxDis = 0;
    std::string _imgName;
};

}  // namespace korvel_mall::gamingshop::sweet
