#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "engine/nodes/Sprite.h"

namespace common {

// A garment, shared by the locations whose furniture holds clothes (category
// "d_clothes"). Status 2 is folded (setNodeStatus(2) folds it, and the record keeps
// it). Garments may lie on one another: a
// garment's children that are garments, at every level, are the pile it carries
// (getSelfClothNum). Two overlays lie on it, hidden until a machine shows them: the
// creases _wrinkle and the wetness _water, pictures "wrinkle.png" and "water.png" of the
// garments' folder. A container marks the garment while it is inside (placeToNotStack)
// and takes the mark off when it is taken out (takeOutoNotStack); _basketIndex is the
// slot a machine put it in (from the record's washerIndex at build).
//
// Let go over pieces, it first asks those that hang clothes (ClothesPlace), front
// first, and hangs on the first that may take it; otherwise the drop goes on as for
// every item.
class D_clothes : public GenericItem {
public:
    static constexpr int kFolded = 2;

    std::string TAG() const override { return "D_clothes"; }
    void ctor(const nlohmann::json& params) override;
    void placeToNotStack() override { _notStack = true; }
    void takeOutoNotStack() override { _notStack = false; }
    bool dropBeforePieces() override;

    // The garments it carries, at every level.
    int getSelfClothNum() const;
    // Makes it seen again.
    void show() { setVisible(true); }
    bool isFolded() const { return _status == kFolded; }

    std::shared_ptr<engine::Sprite> _wrinkle;
    std::shared_ptr<engine::Sprite> _water;
    int _basketIndex = 0;
    bool _notStack = false;

protected:
    void loadOther() override;
};

}  // namespace common
