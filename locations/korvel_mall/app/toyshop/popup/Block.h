#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace korvel_mall::toyshop {

class PopupBlocks;

// One brick of the blocks popup, on the popup's frame (anchor at its bottom centre).
// Params: tag (1 pink, 2 red, 3 yellow, 4 green, 5 blue), width (cells), info (its stud
// flags, left to right). A brick taken from the tray or off the pedestal follows the
// finger; let go over the pedestal it rests on the highest thing below it and stays where
// it can snap (a tray brick then makes a new one in the tray), else a tray brick flies
// back to the tray and a brick from the pedestal falls away. A brick comes off the
// pedestal only while nothing lies on it.
class Block : public zk::Class<engine::Sprite> {
public:
    struct GridPos {
        int x = 0;
        int y = 0;
        bool operator==(const GridPos&) const = default;
    };

    std::string TAG() const override { return "Block"; }
    void ctor(const nlohmann::json& params) override;
    void setPopup(PopupBlocks& popup) { _popup = &popup; }

    // The frame point (the brick's bottom centre) of a grid position.
    engine::Vec2 convertToPos(GridPos g) const;
    // Depth from the grid position: higher rows in front.
    void updateZ();

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;

    PopupBlocks* _popup = nullptr;
    int _tag = 1;
    int _width = 1;
    std::vector<int> _info;
    GridPos _gridPos;
    // Lies on the pedestal.
    bool _isPickLock = false;
    bool _isCanTouch = false;
    // Restored from the stored grid: its fall adds no brick to the tray.
    bool _loadLock = false;
    // Still the tray's brick of its tag; where it rests there.
    bool _inTray = false;
    engine::Vec2 _trayPos;
    double _trayAngle = 0;
    double _trayScale = 1;

private:
    void backToTray();
    void fall();
    int _finger = -1;
    engine::Vec2 _grab;
};

}  // namespace korvel_mall::toyshop
