#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/layers/MultiFloorLayer.h"
#include "common/objects/StaticNode.h"
#include "common/objects/pictures/D_food2.h"
#include "common/tool/GuideDriver.h"
#include "locations/korvel_mall/app/select/node/S_elevator.h"

namespace common {
class BasePopup;
}

namespace korvel_mall {

// The mall hub's main layer (scene "select", id 1): one floor of the mall at a time,
// 1 B1, 2 1F, 3 2F, 4 the sky garden. It builds the world root, picks where the player
// enters, shows the neighbouring floors as pictures while the elevator runs, opens the
// hub's popups and changes floor by entering the hub again.
class Main : public common::MultiFloorLayer {
public:
    static constexpr int kSceneId = 1;
    static constexpr double kFloorWidth = 3754;
    static constexpr double kTileWidth = 1024;
    static constexpr int kPopupZ = 50;
    static constexpr double kElevatorGuard = 0.5;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;

    std::unique_ptr<common::FloorBuilder> makeFloorBuilder(int floor) override;
    std::vector<common::RecordPtr> floorTable(int floor, bool christmas) const override;
    std::string bufferPicture(bool left) const override;

    // --- building ---
    void loadBgNode();
    void loadWhiteMask();
    // Fills the other floors' holders with the tiles in view: the floors next to this
    // one, or every other floor when isAll.
    void loadFalseFloor(bool isAll);
    // The picture of tile j of floor i, given which files exist.
    static std::string falseFloorPicture(int floor, int tile, const std::string& prefix, bool night, bool hideFloor4,
                                         const std::function<bool(const std::string&)>& exists);
    // The festival folder prefix of the false floors ("christmas/" at Christmas, not at
    // the New Year).
    static std::string falseFloorPrefix();
    void setFloorEdgePos();
    const std::vector<engine::Vec2>& getFloorEdgePos() const override { return _poly; }

    // --- the entry position ---
    // The shop whose door the view opens on: the previous scene when it is one of the
    // floor's shops, else one of them at random, else the previous scene's name.
    static std::string getMarkShopName(const std::string& preScene, int floor);
    // The world root's x on entry: centred on the entry table's x for name, else
    // defaultX; always inside [minX, maxX].
    static double entryX(const std::string& name, double scale, double screenWidth, double minX, double maxX,
                         double defaultX);
    double getBgXByPreScene() const;
    static const std::vector<std::string>& shopsOfFloor(int floor);
    // The entry table's x for a scene, or -1 when it has none.
    static double entryPlace(const std::string& scene);
    // The floor a shop's door stands on (0: none of the hub's).
    static int floorOfShop(const std::string& shop);

    // --- changing floor ---
    void enterNextFloor(int index, bool arriveFloor, bool isMulChange);

    // --- popups ---
    void loadElevatorPopup();
    void loadDollMachinePopup(bool hasCoin);
    void loadPhotoMachinePopup();
    void fnEnterFinish() {}
    void openPopup(const std::shared_ptr<common::BasePopup>& popup);
    // After a popup has closed the guide's pause starts again, so that a turn never
    // follows straight on a game.
    void selectGuide() override;
    common::GuideDriver _guideDriver;

    // --- pictures ---
    // A restored or new skewer joins the barbecue booth's list of skewers; one built
    // before the booth is ready waits in _restoredBarbecues for it.
    void pictureItemBuilt(common::DynamicNode& item) override;
    std::vector<std::weak_ptr<common::D_food2>> _restoredBarbecues;

    // --- registry: fields the hub's pieces set and read ---
    std::weak_ptr<S_elevator> _elevator;
    std::weak_ptr<common::StaticNode> _mallGate;
    std::weak_ptr<common::StaticNode> _door;
    std::weak_ptr<common::StaticNode> _barbecueMachine;
    std::weak_ptr<common::StaticNode> _photoMachine;
    std::weak_ptr<common::StaticNode> _musicBox;
    std::weak_ptr<common::StaticNode> _coffeeCabinet;
    std::weak_ptr<common::StaticNode> _moon;
    std::weak_ptr<common::StaticNode> _sun;
    std::weak_ptr<common::StaticNode> _worm_house;
    std::weak_ptr<common::StaticNode> _plant_box;
    std::vector<std::weak_ptr<engine::Node>> _nightMask;
    std::weak_ptr<engine::Node> _nightMask1;
    std::weak_ptr<engine::Node> _nightMask2;
    std::vector<std::weak_ptr<engine::Node>> _wallHandings;
    std::vector<std::weak_ptr<engine::Node>> _flowerHandings;
    std::vector<std::weak_ptr<engine::Node>> _flowerRack;

    std::optional<int> _isFirstEnter;
    std::shared_ptr<engine::Node> _whiteMask;
    bool _isAppear = false;
    std::shared_ptr<engine::Node> _emptyPopup;

    // The running hub's main layer, or nullptr.
    static Main* current();
};

}  // namespace korvel_mall
