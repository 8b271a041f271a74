#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/bases/BaseFurniture.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

// A dustbin of the DIY room, furniture of the decoration mode: model 1 the frog bin,
// 2 the dog bin with a lid, 3 the plain bin. An open bin swallows a movable item dropped
// over it (its bottom centre right of the bin's left edge and above its bottom, not too
// wide, not marked to stay out): the item hops in, shrinks, a puff shows and it is gone
// for good (its record goes first). A book dropped on an open bin is closed whatever
// follows; a closed bin refuses everything.
//
// A tap wobbles the lidless bins and opens or shuts model 2's lid; a bin placed from the
// catalogue opens. The open state is saved in the record's isOpen (a record without it
// gives a closed bin).
class S_dustbin : public common::BaseFurniture {
public:
    static constexpr int kFrog = 1, kLidded = 2, kPlain = 3;
    static constexpr const char* kDropSound = "sfx26102061";
    static constexpr const char* kTapSound = "sfx26102052";
    static constexpr const char* kOpenSound = "sfx26102009";
    static constexpr const char* kCloseSound = "sfx26102010";
    static constexpr const char* kParticle = "lajitonglz";
    static constexpr double kParticleZ = 89999;
    // An item goes in while this share of its width (by KORVEL_BG_SCALE2) is less than the
    // bin's width.
    static constexpr double kWidthShare = 0.3;
    static constexpr int kClosedBook = 2;
    // The squash: 0.08 s there, 0.08 s back.
    static constexpr double kSquashTime = 0.16;
    static constexpr double kWobbleStep = 0.1;
    static constexpr double kFallZ = 1000, kInsideY = 50, kFrogInsideY = 20;

    std::string TAG() const override { return "S_dustbin"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    // Swallows an item (nothing is answered), or refuses the node (false).
    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    // The item's jump into the bin.
    void drop(common::DynamicNode& node);
    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void openLid(bool noSnd = false);
    void closeLid(bool noSnd = false);
    // The bin's squash, then cb.
    void feedback(std::function<void()> cb = {});
    // Placed from the catalogue: the bin opens, with its sound.
    void placeEffect() override;
    void closeRenovation() override;

    std::string _imgPre;
    bool _isOpen = false;
    bool _opening = false;
    bool _dropping = false;
    bool _isTouch = false;
    // Model 2: the bin shut and open.
    std::shared_ptr<engine::Sprite> _lid1;
    std::shared_ptr<engine::Sprite> _lid2;

protected:
    void loadOther() override;

private:
    void swallowed(common::DynamicNode& item);
    // Runs f on this bin later, if it still exists.
    std::function<void()> later(std::function<void(S_dustbin&)> f);
};

}  // namespace korvel_diyroom
