#pragma once

namespace common {

class DynamicNode;

// A piece a garment can hang on by its own drop handling (D_clothes asks the pieces it
// is let go over, front first, before they are offered it as a drop): canPlaceClothes
// answers whether the garment may hang there now, placeNodeToHanger hangs it.
class ClothesPlace {
public:
    virtual ~ClothesPlace() = default;
    virtual bool canPlaceClothes(DynamicNode& node) = 0;
    virtual void placeNodeToHanger(DynamicNode& node) = 0;
};

}  // namespace common
