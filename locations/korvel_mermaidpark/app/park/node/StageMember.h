#pragma once

namespace korvel_mermaidpark {

// A member of the stage show (a backup rabbit or a lamp on the stage): the stage
// restores it at the show's first wake, and pauses and resumes its animation as the
// stage leaves and comes back into view.
class StageMember {
public:
    virtual ~StageMember() = default;
    virtual void initStateDeal() = 0;
    virtual void pauseCycleAct() = 0;
    virtual void resumeCycleAct() = 0;
    // A lamp that counts towards the stage's lit-lamp count, and whether it is lit now.
    virtual bool countsAsLamp() const { return false; }
    virtual bool isLit() const { return false; }
};

}  // namespace korvel_mermaidpark
