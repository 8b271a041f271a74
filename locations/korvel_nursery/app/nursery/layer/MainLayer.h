#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace engine {
class LayerColor;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace korvel_nursery {

class D_ballonRope;
class S_balloonbase;
class S_bedlamp;
class S_ufolamp;
class ShowLamp;

// The nursery's main layer (scene "Nursery", id 12): a strip of four screens, 4530
// unscaled units wide, with one walkable floor; its backdrops and layout; its four
// parallel music tracks, of which one (or none) is heard; the balloon stand kept at
// three balloons; the star-night show; and the registry through which the nursery's
// pieces reach each other.
class Main : public common::BaseMainLayer {
public:
    static constexpr int kSceneId = 12;
    static constexpr double kStripWidth = 4530;
    static constexpr int kBalloons = 3;
    static constexpr double kRefillDelay = 0.3;
    static constexpr int kSilent = 5;
    static constexpr double kMusicFade = 0.5;
    static constexpr double kShowSeconds = 10;
    static constexpr double kOverlayZ = 9980000;
    static constexpr int kBars = 14;
    static constexpr const char* kMusicKey = "NURSERY_MUSIC_INDEX";
    static constexpr const char* kBalloonKey = "NURSERY_BALLONCOUNT";
    static constexpr const char* kLayoutKey = "KORVEL_NURSERY_CONFIG";

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;

    // The layout registered in the store under KORVEL_NURSERY_CONFIG; the shipped table
    // when that is absent or not a list of records.
    std::vector<common::RecordPtr> layoutTable() const override;

    // --- the build ---
    void loadBgNode();
    void loadBg();
    void loadScreen1();
    void loadScreen2();
    void loadScreen3();
    void loadScreen4();
    void setFloorEdgePos();

    // --- balloons ---
    // Counts the balloons, stores the count and asks the stand for one more while there
    // are fewer than three.
    void judgeAddBalloon(int time, std::optional<engine::Vec2> pos = std::nullopt);
    // Removes the oldest balloon while more than three are listed (one per call).
    void updateBallonNum();
    // What the build runs 0.3 s later: the stand is brought back to three.
    void refillBalloons();
    // The listed balloons that still exist.
    int balloonCount() const;

    // --- music ---
    // The four tracks in choice order (1 to 4).
    static const std::vector<std::string>& musicFiles();
    // The stored music choice; outside 1 to 5 (damaged data) it counts as 1.
    static int storedMusicIndex();
    // Starts the four tracks together; index (default the choice) is heard at once.
    void loadMultipleMusic(std::optional<int> index = std::nullopt);
    // Without a target: steps the choice 1, 2, 3, 4, 5 (silence), 1, ... With a target:
    // makes that track heard and keeps the choice. 0.5 s fades; the choice is stored.
    void changeMultipleBgm(std::optional<int> targetIndex = std::nullopt);

    // --- the star-night show ---
    void loadUFfoEffect();
    void startUfoEffeft();
    void loadStars();
    void beginStarEffect();
    void stopAllEffect();

    // --- registry ---
    std::weak_ptr<common::StaticNode> _bathtub;
    std::weak_ptr<common::StaticNode> _carton;
    std::weak_ptr<common::StaticNode> _oven;
    std::weak_ptr<common::StaticNode> _kitchenOven;
    std::weak_ptr<common::StaticNode> _sheep;
    std::weak_ptr<common::StaticNode> _radio;
    std::weak_ptr<S_bedlamp> _bedlamp;
    std::weak_ptr<S_balloonbase> _ballonBase;
    std::vector<std::weak_ptr<D_ballonRope>> _ballons;
    std::weak_ptr<S_ufolamp> _ufo;
    std::weak_ptr<engine::Node> _ufoLine;
    std::vector<std::weak_ptr<ShowLamp>> _effectNodes;
    int _nowMusicIndex = 1;
    bool _effectLock = false;

    int _ballonCount = kBalloons;
    std::vector<zk::SoundHandle> _musicTable;

    // The show's overlay and its state.
    std::shared_ptr<engine::LayerColor> _mountNode, _mountNode2, _mountNode3;
    std::shared_ptr<engine::Sprite> _effectMask;
    std::shared_ptr<engine::ParticleSystem> _particle, _particle2;
    std::vector<std::weak_ptr<engine::Node>> _stars;
    std::vector<std::weak_ptr<engine::Node>> _dots;

    // The running nursery's main layer, or nullptr.
    static Main* current();
};

}  // namespace korvel_nursery
