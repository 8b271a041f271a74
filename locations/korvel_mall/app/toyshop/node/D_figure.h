#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"

namespace korvel_mall::toyshop {

class Figure;

// The doll on the figure desk: an item that shows the doll as it was last dressed in the
// figure popup (params partIds and decIds). It registers itself as the main layer's
// _figure. _isNew: made by the layer for the popup and not yet in the saved layout.
class D_figure : public common::DynamicNode {
public:
    static constexpr double kScale = 0.35;

    std::string TAG() const override { return "D_figure"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    // The doll as dressed in the popup: drawn again and written into the record; a new
    // doll is saved into the layout under its desk.
    void dress(const std::vector<int>& partIds, const std::vector<int>& decIds);
    // The figure desk holding the doll (the holder whose category is FIGURE_PARENT_ID),
    // or nullptr.
    common::SceneObject* desk() const;

    nlohmann::json _partIds;
    nlohmann::json _decIds;
    bool _isNew = false;
    std::shared_ptr<Figure> _doll;

private:
    void showDoll();
};

}  // namespace korvel_mall::toyshop
