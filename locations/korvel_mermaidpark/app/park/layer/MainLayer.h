#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace korvel_mermaidpark {

class RadioControl;
class S_grass1;
class S_moon;
class S_sun;

// The park's main layer (scene "Park", id 8): a 5695-unit strip under a sky with dusk
// and night layers and clouds, its painted backdrops and its floor; four music channels
// that play together (one heard at a time, chosen by the radio); the falling leaves and
// the grass sway; the songs characters sing; the switch between day and night; and the
// registry through which the park's pieces reach each other.
class Main : public common::BaseMainLayer {
public:
    static constexpr int kSceneId = 8;
    static constexpr double kStripWidth = 5695;
    static constexpr const char* kPage = "Park";
    // The table indices the sandpit's holes claim (99, 100 and 111 to 149).
    static constexpr int kReservedFirst = 99;
    static constexpr int kReservedLast = 149;

    // Depths of the backdrop layers.
    static constexpr double kSkyZ = -10002;
    static constexpr double kCloudZ = -10001;
    static constexpr double kBackdropZ = -9999;
    static constexpr double kDuskMaskZ = -10;
    static constexpr int kDuskOpacity = 20;

    // The timeline of the switch to night: dusk after 0.1 s, night 0.5 s later.
    static constexpr double kDuskDelay = 0.1;
    static constexpr double kNightDelay = 0.5;

    // Falling leaves and grass sway.
    static constexpr double kLeafWait = 0.22;
    static constexpr double kLeafPause = 0.3;
    static constexpr int kLeafOpacity = 50;
    static constexpr double kLeafZ = 10000;
    static constexpr double kSwayStep = 1.0 / 30;
    static constexpr double kSwayDriverZ = 55;

    // Song fades.
    static constexpr double kSongFade = 0.5;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    // The pieces' entry hooks run after this layer's own; the park's entry (page begin,
    // the radio, leaves, the night look, the grass) runs once they all have, so that the
    // pieces that join the night list in their entry hooks get the night look.
    void onEnterTransitionDidFinish() override;
    void enterPark();
    void onExitTransitionStart() override;
    void onDestructor() override;

    std::vector<common::RecordPtr> layoutTable() const override;
    std::optional<std::pair<int, int>> reservedTableIndices() const override {
        return std::make_pair(kReservedFirst, kReservedLast);
    }

    // --- the build ---
    void loadBgNode();
    void loadSky();
    void loadNightSkyNodes();
    void loadCloud();
    void loadBgModule();
    void loadTree(bool isNight);
    void loadShrub(bool isNight);
    void loadLand();
    void loadGlass();
    void setFloorEdgePos();
    void loadMultipleMusic();
    static const std::vector<std::string>& musicFiles();

    // --- ambience ---
    void littleFlow();
    void flowAction(const std::shared_ptr<engine::Sprite>& leaf);
    void doGrassAct();
    // One tick of the grass sway.
    void swayGrass();
    void loadOther();

    // --- songs ---
    // The song id for a voice kind 1 to 5 and a song number 1 or 2, or "" for other
    // values.
    static std::string songId(int soundIndex, int status);
    void playSing(common::RoleNode& role, int status = 1);
    void stopSing();

    // --- the drawing popup ---
    // Opens the drawing popup over the park on a blank sheet, or on drawing index to
    // continue it; false when it could not be made.
    bool loadDrawPopup(std::optional<int> index = std::nullopt);
    static constexpr double kDrawPopupZ = 50;
    static constexpr double kDrawMaskMargin = 400;

    // --- smoke ---
    void loadChangeParticle(engine::Node& node, std::optional<engine::Vec2> pos = std::nullopt);
    void loadChangeParticleB(engine::Node& node1, engine::Node* node2 = nullptr);

    // --- day and night ---
    void toNight();
    void toDay();
    void duskEffect();
    void nightEffect();
    void daytimeEffect();
    // The night list's members, in joining order, that still exist.
    std::vector<std::shared_ptr<common::StaticNode>> nightPieces() const;

    // The registered radio, or nullptr (the layout may hold none).
    RadioControl* radio() const;

    // --- registry ---
    std::weak_ptr<common::StaticNode> _radio;
    std::vector<zk::SoundHandle> _musicTable;
    std::weak_ptr<common::StaticNode> _stage;
    // Placeholders until their pieces register: callers test that the piece is there.
    std::weak_ptr<common::StaticNode> _platform, _pond, _tree, _sand;
    std::weak_ptr<S_sun> _sun;
    std::weak_ptr<S_moon> _moon;
    std::weak_ptr<common::StaticNode> _stoneDoor, _toiletDoor, _closestool, _carton, _redChair, _washArea, _drawBoard,
        _ladder, _microphone, _microphonePlace;
    std::vector<std::weak_ptr<S_grass1>> _grassList;
    std::vector<std::weak_ptr<common::StaticNode>> _sprayerSoil;
    std::vector<std::weak_ptr<common::DynamicNode>> _mermaidTab;
    std::vector<std::weak_ptr<common::DynamicNode>> _flyInsects;
    struct Kite {
        std::vector<std::weak_ptr<common::DynamicNode>> grip;
        std::vector<std::weak_ptr<common::DynamicNode>> body;
    } _kite;
    std::optional<zk::SoundHandle> _singEff;
    std::optional<zk::SoundHandle> _sfx26109065;
    std::vector<std::weak_ptr<engine::Node>> _dayBgNode;
    std::shared_ptr<engine::Node> _duskMask;
    std::shared_ptr<engine::Node> _skyNight;

    // Leaves that have finished falling, oldest first, and every leaf made.
    std::vector<std::shared_ptr<engine::Sprite>> _leafPool;
    int _leavesMade = 0;
    std::shared_ptr<engine::Node> _grassDriver;
    bool _parkEntered = false;

    // The running park's main layer, or nullptr.
    static Main* current();

private:
    std::shared_ptr<engine::Node> skyRect(const engine::Color3& rgb, bool shown);
    std::shared_ptr<engine::Sprite> backdrop(const std::string& name, engine::Vec2 pos, double z, double scale = 1,
                                             engine::Vec2 anchor = {0.5, 0.5});
};

}  // namespace korvel_mermaidpark
