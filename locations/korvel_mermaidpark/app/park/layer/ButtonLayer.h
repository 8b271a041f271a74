#pragma once

#include "common/layers/BaseButtonLayer.h"

namespace korvel_mermaidpark {

// The park's button layer (class `Button` of the module ButtonLayer). The back button is
// the base's. The reset button first closes the puzzle mountain again: it stores 1 under
// IS_ACTIVE_MOUNTAIN in the shared namespace (even when the mountain is closed already),
// and only then lets the base rebuild the park.
class Button : public common::BaseButtonLayer {
public:
    std::string TAG() const override { return "Button"; }
    void onRefreshButton() override;
};

}  // namespace korvel_mermaidpark
