#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

// The light-up dance floor of the juice bar: ten coloured cells that light with a note
// under what is put on them, flash with a note when tapped, and, while nothing stands on
// the floor, light one random cell after another. Nothing of its own is saved: the
// things on it are its children in the layout, and their cells light again at start-up.
class S_lightgrid : public common::StaticNode {
public:
    static constexpr engine::Size kSize{570, 250};
    static constexpr std::size_t kCells = 10;
    static constexpr double kReach = 40;
    static constexpr double kChaserStep = 1.2;
    static constexpr double kFadeOut = 0.5;
    static constexpr double kTapTime = 0.1;
    static constexpr double kNoteAgain = 5;
    static constexpr const char* kFirstNote = "sfx26110001";

    struct Cell {
        std::shared_ptr<engine::Sprite> picture;
        std::shared_ptr<engine::Sprite> _lightNode;
        engine::Vec2 _pos;
        std::vector<std::weak_ptr<common::DynamicNode>> _nodeList;
        bool _isLight = false;
        bool holds(const common::DynamicNode& n) const;
    };

    std::string TAG() const override { return "S_lightgrid"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void onRender() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool isInit) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& role) override { nodeTouchBegan(role); }
    // Only the cells are drawn to be touched: a touch beside them (over the counter's
    // front or the barrier posts behind the floor) goes on to what lies behind.
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    // The floor's drop box ends where the juice-bar counter stands above the line of its
    // tops: a thing set down there lies on the counter.
    engine::Rect getInteractiveBox() const override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    // The 17 notes a random note is drawn from.
    static const std::vector<std::string>& gridSoundName();

    // Cell n (from 1), or nullptr.
    Cell* cell(int n);
    // The first cell whose picture is opaque at a screen point, or nullptr.
    Cell* cellAt(const engine::Vec2& screenPoint);

    void changeGirdState(int n);
    void waitingAct();
    void stopWaitingAct();
    bool isWaiting() const;
    void tryWaiting();
    // The points of a thing that touch the floor, in the grid's units (p its bottom centre).
    std::vector<engine::Vec2> getJudgePos(common::DynamicNode& node, const engine::Vec2& p);
    void playLightSound(common::DynamicNode& node);
    void feedback(common::DynamicNode& role);

    std::vector<Cell> _lightGridList;
    int _lastRandomNum = 0;
    // The game-clock second at which a thing last lit a cell.
    std::map<std::weak_ptr<common::DynamicNode>, long long, std::owner_less<std::weak_ptr<common::DynamicNode>>>
        _lightGirdTime;

private:
    void chaserStep();
    void tapEnd(int n);
};

}  // namespace korvel_mall::gamingshop
