#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace common {

// The shared base of clothes hangers. It decides what a hanger takes: one garment (an
// item of kind "d_clothes") at a time; characters, other items and a second garment are
// refused and go on to the next piece or the floor. A taken garment is handed to the
// hanger's placeNodeToHanger, which places it with the help of setClothPos and records it
// with setClothesNode.
class S_baseHanger : public StaticNode {
public:
    static constexpr const char* kGarmentKind = "d_clothes";

    std::string TAG() const override { return "S_baseHanger"; }

    bool staticJudgeNode(DynamicNode& node, bool behind) override;
    // The garment taken off the hanger is no longer the hanger's.
    void nodeTouchBegan(DynamicNode& node) override;

    // Whether the node is a garment this hanger may take.
    virtual bool canHang(const DynamicNode& node) const;
    // Puts the garment on the hanger (the hanger's own look and motion).
    virtual void placeNodeToHanger(DynamicNode& node) = 0;

    // Sets the garment's position to the hang point _point, in hanger units.
    void setClothPos(DynamicNode& node) const;
    // Records the garment as the hanger's.
    void setClothesNode(DynamicNode& node);
    // The garment on the hanger, or nullptr. A garment restored among the hanger's
    // children counts without having been recorded.
    DynamicNode* getClothesNode();

    // Where a garment hangs, in hanger units.
    engine::Vec2 _point;

private:
    std::weak_ptr<DynamicNode> _clothesNode;
};

}  // namespace common
