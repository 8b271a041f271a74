/*
 * Ties the stand to the main layer and adds one rope per addBalloon call. freePlace picks a slot
 * from 0 to 2, the slot gives both the tilt and the balloon's tag, and the record built from them
 * is loaded under the stand, saved and listed. New ropes go to the end of the layer's _ballons,
 * which keeps that list oldest first.
 */
#include "locations/korvel_nursery/app/nursery/node/S_balloonbase.h"

#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/node/D_ballonRope.h"

namespace korvel_nursery {
namespace {
// The tilts of the three places on the stand.
constexpr double kTilts[] = {-30, 0, 30};
// The balloons' tags, one after another.
constexpr int kBalloonTags[] = {4, 5, 6};
}  // namespace

void S_balloonbase::onRender() {
    // Registered before the base renders, so whatever that render runs can already reach the stand
    // through the layer.
    if (Main* m = Main::current()) m->_ballonBase = std::static_pointer_cast<S_balloonbase>(shared_from_this());
    common::GenericStatic::onRender();
}

void S_balloonbase::initData() {
    Main* m = Main::current();
    if (!m) return;
    for (const auto& c : getChildren())
        if (auto rope = std::dynamic_pointer_cast<D_ballonRope>(c)) m->_ballons.push_back(rope);
}

std::size_t S_balloonbase::freePlace(int time) const {
    // The second modulo keeps the start in range for a negative time: -1 gives -1, then 2.
    const std::size_t first = static_cast<std::size_t>(((time % 3) + 3) % 3);
    bool taken[3] = {false, false, false};
    for (const auto& c : getChildren()) {
        auto* rope = dynamic_cast<D_ballonRope*>(c.get());
        if (!rope || !rope->isRunning() || rope->isCleanedUp()) continue;
        // A rope without initAngle counts as 0 and so holds the middle place.
        const double tilt = rope->_myInfo ? common::Params::number(rope->_myInfo->params, "initAngle", 0) : 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (tilt == kTilts[i]) taken[i] = true;
    }
    // With time 2 and only slot 2 taken, the search tries 2, then returns 0.
    for (std::size_t k = 0; k < 3; ++k)
        if (!taken[(first + k) % 3]) return (first + k) % 3;
    return first;
}

void S_balloonbase::addBalloon(int time, std::optional<engine::Vec2> pos) {
    const std::size_t slot = freePlace(time);
    const double tilt = kTilts[slot];
    auto balloon = common::Record::make("D_ballon", {{"position", common::Params::fromPoint(kBalloonPlace)},
                                                     {"tag", kBalloonTags[slot]}});
    auto rec = common::Record::make("D_ballonRope", {{"position", common::Params::fromPoint(pos.value_or(kRopePlace))},
                                                     {"z", -1},
                                                     {"angle", tilt},
                                                     {"initAngle", tilt}});
    // Attached before loadUI, so that the balloon is built along with its rope.
    rec->child.push_back(balloon);
    common::ZimoTool& zt = common::ZimoTool::instance();
    auto rope = std::dynamic_pointer_cast<D_ballonRope>(zt.loadUI(rec, this));
    if (!rope) return;
    zt.saveData(*rope, std::nullopt, this);
    if (Main* m = Main::current()) m->_ballons.push_back(rope);
}

}  // namespace korvel_nursery
