#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/objects/S_normal.h"
#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"

namespace korvel_diyroom {

// A drawer of the DIY room's drawer cabinets, cupboards and washstands. A tap on its front
// slides it out (down by its travel) or back in; while it is out small items can be put
// in and taken out, and they stay inside, hidden behind the front, when it is pushed in.
// Its travel, inside picture point and item box come from the record's drawerInfo or,
// without one, from the drawer table of the drawer cabinets' models; a drawer with
// neither stays shut and takes nothing.
//
// Every build starts pushed in, at the place of the layout: the record keeps that
// pushed-in place whatever the drawer does, so it is never saved a slide lower.
class S_drawer : public common::StaticNode {
public:
    static constexpr const char* kOutSound = "sfx26113010";
    static constexpr const char* kInSound = "sfx26113011";
    static constexpr double kSlideTime = 0.4;
    static constexpr double kDefaultTravel = 20;
    static constexpr double kViewZ = -9999;
    static constexpr double kTopZ = 600;
    static constexpr double kMaskZ = 10000;

    struct Info {
        std::optional<engine::Size> contentSize;
        std::optional<double> dis;
        engine::Vec2 viewPos;
        double minX, maxX, minY, maxY;  // the item box
    };
    // The drawer table by the drawer cabinet's model and drawer number, if it has a row.
    static std::optional<Info> tableInfo(int parentModel, int drawer);

    std::string TAG() const override { return "S_drawer"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;

    // Slides the drawer, or while it is out hands a touch beside its front to an item.
    void drawerEvent(engine::Vec2 screenPoint);
    // For the holder: while the drawer is out, its drop rule; while it is in, nothing.
    bool judgeDetect(common::DynamicNode& node);
    // While the drawer is out, hands the touch to the first item inside under the point:
    // the item is lifted under that finger.
    bool judgeTouchChild(double x, double y);
    bool isOut() const { return _orientation == -1; }
    // The inner height: the inside picture's top.
    double innerHeight() const;

    int _parentTag = 0;
    std::string _imgPre;
    int _orientation = 1;
    std::optional<Info> _info;
    std::shared_ptr<engine::Sprite> _view;
    std::shared_ptr<engine::Sprite> _top;
    std::shared_ptr<common::S_normal> _mask;
    bool _isTouch = false;
    std::weak_ptr<common::DynamicNode> _moveNode;
    // The finger of the touch being decided on (-1 from code).
    int _fingerId = -1;
    // Where the drawer stands pushed in (the layout's place).
    engine::Vec2 _inPos;

protected:
    void loadOther() override;

private:
    static bool isGarment(const common::SceneObject& node);
};

}  // namespace korvel_diyroom
