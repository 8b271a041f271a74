#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_home {

// The home's main layer (scene "home", id 9): a strip of five rooms side by side, 5138
// unscaled units wide, with one walkable floor; its backdrops, its layout, its music and
// the owner role; and the registry through which the home's pieces reach each other.
class Main : public common::BaseMainLayer {
public:
    static constexpr int kSceneId = 9;
    static constexpr double kStripWidth = 5138;
    static constexpr int kOwnerRoleIndex = 9;
    static constexpr int kNightMaskValue = 150;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    void enterGuide() override {}

    std::vector<common::RecordPtr> layoutTable() const override;
    bool isOwnerRole(int roleIndex) const override { return roleIndex == kOwnerRoleIndex; }
    void ownerRoleStaticNode(common::DynamicNode& role) override;
    // The change effect at a node: a sound and two particle effects at pos (default
    // the node's centre).
    void loadChangeParticle(engine::Node& node, std::optional<engine::Vec2> pos = std::nullopt);

    // The steps of onRender.
    void loadBgNode();
    void loadBg();
    void loadMultipleMusic();

    // The home's music slots (1-based in the text: slot 1 is _musicTable[0]).
    static std::vector<std::string> musicSlots(bool christmas);

    // --- registry: fields the home's pieces set and read ---
    std::vector<zk::SoundHandle> _musicTable;
    std::vector<std::weak_ptr<engine::Node>> _soil;
    std::vector<std::weak_ptr<common::StaticNode>> _pictures;
    std::vector<std::weak_ptr<common::StaticNode>> _pigment;
    std::weak_ptr<common::StaticNode> _bed;
    std::weak_ptr<common::StaticNode> _tv;
    std::weak_ptr<common::StaticNode> _bathtub;
    std::weak_ptr<common::StaticNode> _fittingRoom;
    std::weak_ptr<common::StaticNode> _carton;
    std::weak_ptr<common::StaticNode> _oven;
    std::weak_ptr<common::StaticNode> _kitchenOven;
    std::weak_ptr<common::StaticNode> _kitchenSink;
    std::weak_ptr<common::StaticNode> _refrigerator;
    std::weak_ptr<common::StaticNode> _dinnerDesk;
    std::weak_ptr<common::StaticNode> _drawer3;
    std::weak_ptr<common::StaticNode> _step;
    std::weak_ptr<common::StaticNode> _hamsterArea;
    std::weak_ptr<common::StaticNode> _safeBox;
    std::weak_ptr<common::StaticNode> _safeBoxDoor;
    // The kinds of node the guide may point at.
    std::vector<std::string> _guidePropTable{"DynamicNode"};

    // The running home's main layer, or nullptr.
    static Main* current();
};

}  // namespace korvel_home
