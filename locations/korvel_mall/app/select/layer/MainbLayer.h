#pragma once

#include <memory>
#include <string>
#include <vector>

#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace common {
class RoleNode;
}

namespace korvel_mall {
class S_door1;
}

namespace korvel_mall::hubguide {

// The hub's first-entry guide: on the first visit two characters of the role bar ("ky"
// and "diy1", in the bar's order) stand inside the mall gate, the gate opens and they
// walk out into the hall while the view pans and the welcome voice plays; then play
// starts. It changes only the hub layer's entry and the end of the guide. The stage
// KORVEL_NEWUSER_GUIDE_STAGE is stored as 3 (in the store's shared namespace) 0.04 s in,
// so the guide runs once per device. Without the gate or a walker play starts at once.
class Main : public korvel_mall::Main {
public:
    static constexpr const char* kStageKey = "KORVEL_NEWUSER_GUIDE_STAGE";
    static constexpr int kLastGuideStage = 2;
    static constexpr int kGuideBegunStage = 3;
    static constexpr double kStageAfter = 0.04;
    static constexpr double kWalkSpeed = 220;
    // A walker steps out of the gate onto the floor this far above the gate's bottom.
    static constexpr double kWalkOutY = 90;
    static constexpr double kZoom = 1.5;
    static constexpr double kViewX = 1800;
    static constexpr double kPan = 500;
    static constexpr double kPanTime = 3;
    static constexpr const char* kVoice = "v261091";
    static constexpr const char* kWalkerNames[2] = {"ky", "diy1"};

    std::string TAG() const override { return "MainbLayer"; }
    void onEnterTransitionFinish() override;

    // Whether the guide is still to run.
    static bool guidePending();
    // Whether the guide runs on this entry: it is still to run and this floor holds the
    // mall gate it starts from. Another floor's entry leaves it for the first visit of
    // the gate's floor.
    bool guideHere() const;
    // The stage stored in the shared namespace, 1 when none was stored.
    static int storedStage();

    // The bar's first "ky" and first "diy1", in the bar's order.
    std::vector<std::shared_ptr<common::RoleNode>> getGuideRoleId() const;
    void addGuideRole();
    void enterGuide();
    void guideWalk(common::RoleNode& role, int k);
    // The walk of walker k (1 or 2) from where it starts, points 1 to 6.
    static std::vector<engine::Vec2> walkPath(int k);
    void workGuideOver();
    void updateRoleBar();
    // Play starts: the world takes touches.
    void gameStart();

    std::vector<std::weak_ptr<common::RoleNode>> _guideRole;
    bool _workGuideOver = false;

private:
    S_door1* gate() const;
};

}  // namespace korvel_mall::hubguide
