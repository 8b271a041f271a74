#pragma once

#include <optional>
#include <string>

#include "common/objects/generic/GenericItem.h"

namespace common {

// A food item. With `tag` 26 it is a skewer from the barbecue: it shows the skewer
// picture whose number ends its saved `imgName`, rebuilt under the present picture
// folder (the record keeps its `imgName` as saved), or the placeholder when the name is
// not a skewer picture; it reports itself to the main layer when it is built
// (BaseMainLayer::pictureItemBuilt). Other tags are plain food items.
class D_food2 : public GenericItem {
public:
    static constexpr int kSkewerTag = 26;

    std::string TAG() const override { return "D_food2"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    bool isSkewer() const { return _tag == kSkewerTag; }
    // The skewer picture's file under the present picture folder; "" for other foods and
    // for a skewer whose saved name is not a skewer picture.
    std::string pictureFile() const;
    // The skewer picture's number, none for other foods.
    std::optional<int> pictureNumber() const { return _pictureNumber; }

private:
    std::optional<int> _pictureNumber;
};

}  // namespace common
