#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_diyroom {

// A paintable board over one floor or wall group of the room (record keys: name "floor"
// or "wall", tag = the group 1 to 4, rect = its paintable area). A paint bucket
// (D_paintbucket) dropped on it repaints the group with the bucket's pattern (tag) and
// colour row (colorId): a bucket for the board's surface, or an "all" bucket (a colour for
// either surface), which paints the surface it was let go over: the floor when the middle
// of the bucket lies on the room's floor, else the wall. (The wall boards reach down
// behind the floor, so the board in front is not the surface the child sees.) The board keeps the group's pattern and colour in its own record and
// repaints its group when it is built, so a repaint lasts beyond the visit; a board
// without them leaves the pattern the room is built with. Other drops, and buckets for
// the other surface, are refused and go on to the next piece or the floor.
class S_texture : public common::StaticNode {
public:
    std::string TAG() const override { return "S_texture"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool canBeTouch(const engine::Vec2&) override { return false; }

    // Repaints the board's group and keeps the choice in its record.
    void paint(int pattern, std::optional<int> colorId);
    // "floor" or "wall": the surface under the middle of a node's box.
    static std::string surfaceUnder(const common::DynamicNode& node);

    std::string _name;
    engine::Size _rect;
};

}  // namespace korvel_diyroom
