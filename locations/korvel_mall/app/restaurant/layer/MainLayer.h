#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/layers/ShopMainLayer.h"
#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::restaurant {

// The restaurant's main layer (scene "restaurant", id 4): a 4368-unit strip with a
// dining room, a stage and a kitchen; a painted backdrop with two waving ribbons and,
// at Christmas, garlands; nine music tracks started together and silent, which the
// instruments bring in and out; and the change effect and note particles the
// restaurant's pieces call.
class Main : public common::ZIMO_LAYER {
public:
    static constexpr int kSceneId = 4;
    static constexpr double kStripWidth = 4368;
    // The tracks' positions in _musicTable (from 1): the cello, the organ, the gramophone,
    // the ukulele, and the five singing voices from kFirstVoiceTrack on (boy, girl, cat
    // and robot, man, woman).
    static constexpr std::size_t kCelloTrack = 1;
    static constexpr std::size_t kOrganTrack = 2;
    static constexpr std::size_t kJukeboxTrack = 3;
    static constexpr std::size_t kUkuleleTrack = 4;
    static constexpr std::size_t kFirstVoiceTrack = 5;
    static constexpr double kVoiceFade = 0.5;
    static constexpr const char* kEnterEvent = "restaurant_enter";
    static constexpr const char* kChangeSound = "sfx26105020";
    // Note particles are children of their instrument with these tags (+1, +2, +3).
    static constexpr int kNoteTag = 0x4e00;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onExitTransitionStart() override;

    std::vector<common::RecordPtr> layoutTable() const override;

    // The steps of onRender.
    void loadBgNode();
    void loadWall();
    void loadBgModule();
    void addchristmasDecorate() override;
    void loadMultipleMusic();

    // The nine track files in table order.
    static const std::vector<std::string>& musicTracks();

    // A change effect on a piece: sound and two particles at its middle, and 0.25 s later
    // (timed on the layer) it swells and shrinks back, unless it is gone by then.
    void loadChangeParticle(engine::Node& node);
    // The same sound and particles on node1; node2, when given, swells (timed on itself).
    void loadChangeParticleB(engine::Node& node1, engine::Node* node2 = nullptr);
    // An instrument's three note emitters at pos: made once, restarted afterwards.
    void loadInstrumentsParticle(engine::Node& node, const std::string& particleName, const engine::Vec2& pos);
    // The notes stop emitting and stay for the next start.
    void stopInstrumentsParticle(engine::Node& node);

    // A performer on the stage brings a track in (voiceIn) and takes it out when it
    // leaves (voiceOut); a track stays in while anyone performs it (two singers of one
    // voice at two microphones).
    void voiceIn(std::size_t track);
    void voiceOut(std::size_t track);
    // How many perform the track now.
    int performers(std::size_t track) const;

    // --- registry ---
    std::vector<zk::SoundHandle> _musicTable;
    std::weak_ptr<common::StaticNode> _oven;

    // The running restaurant's main layer, or nullptr.
    static Main* current();

private:
    void fadeTrack(std::size_t track, double volume);
    std::map<std::size_t, int> _performers;
};

}  // namespace korvel_mall::restaurant
