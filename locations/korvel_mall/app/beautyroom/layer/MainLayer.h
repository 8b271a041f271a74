#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/layers/ShopMainLayer.h"
#include "common/objects/StaticNode.h"
#include "common/objects/pictures/D_photo.h"

namespace korvel_mall::beautyroom {

class PopupNail;
class S_shot_clip;

// The beauty salon's main layer (scene "beautyroom", id 7): a 4540-unit strip with a
// nail corner, a shampoo room, the chairs and a photo corner. The saved layout is built
// first and the painted backdrop laid after it; at the end of every entry music 043, the
// welcome (not after a reset) and the door. It keeps the photo area in which the salon's
// photo pieces shoot the wall, the list of shampoo curtains, and the one nail popup of
// the visit.
class Main : public common::ZIMO_LAYER {
public:
    static constexpr int kSceneId = 7;
    static constexpr double kStripWidth = 4540;
    static constexpr const char* kMusic = "043";
    static constexpr const char* kEnterEvent = "beautyroom_enter";
    static constexpr const char* kNailOpenEvent = "nail_open";
    // The measure of the time spent painting nails: its start and its end.
    static constexpr const char* kMeasureBegin = "module_begin";
    static constexpr const char* kMeasureEnd = "module_end";
    static constexpr const char* kNailModule = "nail";
    static constexpr const char* kNailFrame = "beautyroom/nail/frame.png";

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;

    std::vector<common::RecordPtr> layoutTable() const override;

    // The steps of onRender.
    void loadBgNode();
    void loadWall();
    void loadBgModule();

    // Opens the nail popup for the nail desk: made at the first call and kept for the
    // visit; every call sends the opening event, starts the time measure, enters the
    // popup and gives it its close button.
    void loadNailPopup();

    // The photo area, in unscaled background units.
    const std::vector<engine::Vec2>& getShotEdgePos() const { return _shotPoly; }
    // Every photo of the salon joins _photos when it is built (restored or new).
    void pictureItemBuilt(common::DynamicNode& item) override;

    // --- registry ---
    std::vector<engine::Vec2> _shotPoly;
    std::shared_ptr<PopupNail> _nailPopup;
    std::vector<std::weak_ptr<common::StaticNode>> _shampooCurtains;
    // The photo corner's camera field.
    std::weak_ptr<S_shot_clip> _shotClip;
    // The salon's photos, in build order (oldest first), for the photos' cap.
    std::vector<std::weak_ptr<common::D_photo>> _photos;

    // The running salon's main layer, or nullptr.
    static Main* current();
};

}  // namespace korvel_mall::beautyroom
