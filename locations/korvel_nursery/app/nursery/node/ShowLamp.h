#pragma once

namespace korvel_nursery {

// What a piece that lights up with the star-night show answers: every member is put out
// at the show's end; lighting at its start is optional (false: the member has no light
// of its own to start).
class ShowLamp {
public:
    virtual ~ShowLamp() = default;
    virtual bool startLampEffect() { return false; }
    virtual void stopEffect() = 0;
};

}  // namespace korvel_nursery
