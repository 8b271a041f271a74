#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace common {
class RoleNode;
}  // namespace common

namespace korvel_mall::restaurant {

// A place on the restaurant's stage where one character performs: a character let go
// over it (standing) steps onto its spot and its music track comes in; lifted off, the
// track goes out again. A performer saved on the place performs again on the next
// visit, its track coming in when the restaurant has opened. The place saves nothing of
// its own: its performer is its child.
class StagePlace : public common::StaticNode {
public:
    StagePlace();

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void initData() override;
    void onEnterTransitionFinish() override;
    void roleTouchBegan(common::DynamicNode& role) override;

    // The character on the place, or nullptr.
    std::shared_ptr<common::RoleNode> performer() const;
    // Takes a character onto the spot; false when the place is taken or it is no character.
    bool takePerformer(common::DynamicNode& node);
    // The track (position in the restaurant's table) the performer brings in, 0 none.
    std::size_t playingTrack() const { return _track; }

protected:
    // Where the middle of the performer's bottom edge stands, in the place's units.
    virtual engine::Vec2 spot() const = 0;
    // The track a character performs on this place.
    virtual std::size_t trackOf(const common::RoleNode& role) const = 0;
    // The performer's look while performing (also for one restored on the place), and
    // its end; fresh is false for a performer restored with the layout.
    virtual void startPerforming(common::RoleNode& role, bool fresh) = 0;
    virtual void stopPerforming(common::RoleNode& role) = 0;

private:
    void trackIn(common::RoleNode& role);
    std::size_t _track = 0;
};

}  // namespace korvel_mall::restaurant
