#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericStatic.h"
#include "locations/korvel_nursery/app/nursery/node/ShowLamp.h"

namespace korvel_nursery {

class LampGlow;

// A ceiling lamp of the first screen: it joins the star-night show (the main layer's
// _effectNodes) and glows while the show runs.
class S_starlamp : public common::GenericStatic, public ShowLamp {
public:
    std::string TAG() const override { return "S_starlamp"; }
    void onRender() override;
    void loadOther() override;
    bool startLampEffect() override;
    void stopEffect() override;
    bool isLit() const;

    std::shared_ptr<LampGlow> _glow;
};

}  // namespace korvel_nursery
