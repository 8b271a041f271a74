#pragma once

#include <string>

#include "common/bases/S_baseButton.h"

namespace korvel_mermaidpark {

// A loudspeaker at either end of the stage (supplied with the host). A tap thumps it, as
// a button is pressed; it joins the stage's loudspeakers, which pump to the beat while a
// character sings at the microphone.
class S_sound : public common::S_baseButton {
public:
    std::string TAG() const override { return "S_sound"; }
    void onRender() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
};

}  // namespace korvel_mermaidpark
