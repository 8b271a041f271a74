#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_nursery {

class LampGlow;

// The lamp above the lamp bed: it registers itself as the main layer's _bedlamp when
// shown (before the beds' initData), and lights while a baby lies in the bed.
class S_bedlamp : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_bedlamp"; }
    void onRender() override;
    void loadOther() override;
    void startEffect(double speed);
    void stopEffect();
    bool isLit() const;

    std::shared_ptr<LampGlow> _glow;
};

}  // namespace korvel_nursery
