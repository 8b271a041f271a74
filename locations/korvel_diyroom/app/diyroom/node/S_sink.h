#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/bases/S_baseSink.h"
#include "engine/actions/Action.h"

namespace korvel_diyroom {

// The basin of the DIY room's kitchen cupboards and washstands, in eight models. Its tap
// (a child) turns the water on for 5 seconds: the stream and the splash run, two waves
// rise, items in the basin float and cups in it fill; the water then stops by itself, or
// earlier when the tap is turned off. Small items can be put into the basin.
class S_sink : public common::S_baseSink {
public:
    // The water stops by itself after this.
    static constexpr double kRunTime = 5;
    // The basin takes nothing once the sink holds this many children.
    static constexpr int kMaxChildren = 13;
    static constexpr double kMaxItemWidth = 100;
    static constexpr double kMaxItemHeight = 70;
    // The sink's drop box is this high.
    static constexpr double kDropBoxHeight = 160;
    static constexpr const char* kStreamPrefix = "common/sink/tap/";
    static constexpr const char* kSplashPrefix = "common/sink/waterflower/";

    struct Model {
        engine::Vec2 stream;
        engine::Vec2 splash;
        double streamScale;
        double minX, maxX, minY, maxY;  // the basin box
        engine::Vec2 rim;
        const char* wavePicture;
        engine::Vec2 wavePoint;
        double backFactor, frontFactor;
    };
    // Model 1 to 8; any other number is model 1.
    static const Model& model(int tag);

    std::string TAG() const override { return "S_sink"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
    bool floats(const common::DynamicNode& item) const override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    engine::Rect getInteractiveBox() const override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // The tap, the stream and the splash to the other side of the basin.
    void setFilpXStatus(bool flag) override;

    int _parentTag = 1;
    std::string _imgPre;
    std::shared_ptr<engine::Sprite> _rim;
    std::weak_ptr<common::StaticNode> _tap;

protected:
    void loadOther() override;
};

}  // namespace korvel_diyroom
