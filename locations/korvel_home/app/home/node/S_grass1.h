#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// A bush of the yard (plain grass, mimosa or foreground grass): it sways all the time,
// squashes with a rustle when tapped and shows a night picture at night. Never a drop
// target.
class S_grass1 : public common::StaticNode {
public:
    std::string TAG() const override { return "S_grass1"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override {}
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void night() override;
    void daytime() override;
    void breathe();

    int _typeId = 1;
    std::string _grassImgName;
    std::shared_ptr<engine::Sprite> _grass;
    std::shared_ptr<engine::Sprite> _nightNode;
    bool _isTouch = false;
};

}  // namespace korvel_home
