#pragma once

namespace korvel_mermaidpark {

// What the main layer asks of the park's radio: fade its channel down (false) or up
// again (true, when it is on and no song plays); make its saved on or off state heard
// at entry; and the flag that keeps its channel down while a song plays.
class RadioControl {
public:
    virtual ~RadioControl() = default;
    virtual void controlVoice(bool isOpen) = 0;
    virtual void initSound() = 0;
    bool _isSing = false;
};

}  // namespace korvel_mermaidpark
