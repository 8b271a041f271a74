#pragma once

#include <map>
#include <utility>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/Record.h"
#include "engine/Node.h"
#include "zk/core/Class.h"
#include "zk/sound/SoundScope.h"

namespace common {

class BaseScene;
class DynamicNode;
class RoleBar;
class SceneObject;
class StaticNode;
class WorldRoot;
using SceneObjectPtr = std::shared_ptr<SceneObject>;

// The base of every location's main layer: it builds the world root, the floor
// polygon and the saved layout, holds the registry through which pieces reach each
// other, and stores the layout when the location is left.
//
// Build order of a subclass's onRender: the base's onRender; make the world root and
// hand it to ZimoTool::init (loadBgNode); the base's initData (opens the saved layout);
// backdrops; the base's loadUI (every record built, then every piece's initData); music;
// test(). The scene takes touches only after gameInitFinish, which the base's
// onEnterTransitionFinish runs.
class BaseMainLayer : public zk::Class<engine::Node> {
public:
    BaseMainLayer();
    std::string TAG() const override { return "BaseMainLayer"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    void onExit() override;
    // After every piece's exit hooks: stops the looping sounds the location started and
    // left going.
    void onDestructor() override;

    // --- building ---
    // Makes the world root `_bg`: an empty node scaled by KORVEL_BG_SCALE2, worldWidth
    // unscaled units wide, at x = getDefaultBgX() kept within its scroll range (the strip
    // never shows past x 0 or minX); hands it to ZimoTool::init.
    std::shared_ptr<WorldRoot> makeWorldRoot(double worldWidth);
    // Opens the saved layout (the shipped table on a first visit or a reset) under the
    // world root's record.
    virtual void initData();
    // Builds every record of the layout under the world root, children inside their
    // holders, then the characters of the character table that name this location, then
    // those that name none into the role bar, then every built piece's initData; last
    // the owner characters are handed out of the bar.
    virtual void loadUI();
    // The characters part of loadUI alone, for a layer that builds its layout records
    // another way (ZimoTool::loadUIByConfig): the characters that name this location and
    // the role bar's, then their initData and the owners' hand-out.
    void loadRoles();
    virtual void test() {}
    // The location's shipped layout table.
    virtual std::vector<RecordPtr> layoutTable() const { return {}; }
    // The key of the saved layout (the scene id by default).
    virtual std::string layoutKey() const { return std::to_string(_sceneId); }
    // The start x of the world root: the scene's start point.
    double getDefaultBgX() const;

    // --- the floor ---
    virtual const std::vector<engine::Vec2>& getFloorEdgePos() const { return _poly; }
    void setFloorEdgePos(std::vector<engine::Vec2> poly) { _poly = std::move(poly); }
    // The node that serves as floor for node (default: the world root).
    virtual engine::Node* getFloorNode(const SceneObject* node = nullptr, const StaticNode* piece = nullptr);
    // The highest y at which node may land, or nothing (no limit).
    virtual std::optional<double> getMaxPosY(const SceneObject& node) const { return std::nullopt; }

    // --- touches ---
    // Starts the world root's schedule and lets the scene take touches.
    virtual void gameInitFinish();
    virtual void enterGuide() {}
    // Runs after a popup has closed: the layer's guide (selectGuide) where it has one.
    void openGuide() { selectGuide(); }
    // The guide a layer starts after a popup has closed (none by default).
    virtual void selectGuide() {}
    // Pieces hand a touch they do not use to the world's scrolling.
    void touchSuperRootNodeBegin(double x, double y, const engine::TouchEvent& t, StaticNode* piece = nullptr);
    void touchSuperRootNodeMove(double x, double y, const engine::TouchEvent& t, StaticNode* piece = nullptr);
    void touchSuperRootNodeEnd(double x, double y, const engine::TouchEvent& t, StaticNode* piece = nullptr);

    // --- characters ---
    // The location's owner: when the location is built, every character of the role bar
    // whose role index isOwnerRole accepts is handed to ownerRoleStaticNode, which takes
    // it out of the bar (itemOut) and places it, writing its place into its record.
    virtual bool isOwnerRole(int roleIndex) const { return false; }
    virtual void ownerRoleStaticNode(DynamicNode& role) {}
    // Whether a character of the shared table stands in this location (its sceneId
    // names it); a multi-floor location also asks for the floor.
    virtual bool showsRole(const Record& role) const { return role.sceneId(-1) == _sceneId; }
    // Writes where a character saved here stands: the location (and the floor).
    virtual void stampRole(Record& role) const { role.setSceneId(_sceneId); }
    // The role bar of the screen-fixed layer, or nullptr.
    RoleBar* roleBar() const;

    // --- pictures ---
    // A snapshot picture item (a booth photo D_photo, a skewer D_food2) reports itself
    // here when it is built, made now or restored from the saved layout, in build order;
    // a location whose machines keep lists of their pictures adds it there.
    virtual void pictureItemBuilt(DynamicNode& item) {}

    // --- guide ---
    // The guide light of a machine: the glow picture pulses for as long as it lives,
    // fading between kLightLow and full over kLightPulse seconds each way.
    static constexpr int kLightLow = 90;
    static constexpr double kLightPulse = 0.8;
    static constexpr int kLightTag = 0x5320;
    void lightAction(engine::Node& light);

    // --- music around a full-screen game ---
    // instrumentsStop: the music this location started and still plays goes down to
    // kInstrumentsLow of its volume over kInstrumentsFade s (a play fading out is left to
    // end); instrumentsRe: those plays go back to the volume they had, over as long.
    static constexpr double kInstrumentsLow = 0.3;
    static constexpr double kInstrumentsFade = 0.5;
    void instrumentsStop();
    void instrumentsRe();

    // A finger picks up an item or character, or lets it go (nothing by default; the DIY
    // room moves its content bar away meanwhile).
    virtual void nodeTouchBeganEvent(DynamicNode& node) {}
    virtual void nodeTouchEndEvent(DynamicNode& node) {}
    // Every tick of the world root's schedule (nothing by default).
    virtual void scheduleUpdateEvent() {}
    // A table index for a character holder built without one, or nothing, in which case
    // the scene tool gives one of its own.
    virtual std::optional<int> newTableIndex() { return std::nullopt; }
    // The table indices the location's own pieces claim for themselves (first, last),
    // which the scene tool never gives to another holder; nothing by default.
    virtual std::optional<std::pair<int, int>> reservedTableIndices() const { return std::nullopt; }

    // Stores the whole saved layout now.
    void recordUiConfig();

    // --- the shops' entry ---
    // The end of a shop's entry: the shops' welcome voice unless the scene was entered
    // through a reset, then the door opens (after a reset too; a shop without a door
    // registered opens none).
    void welcomeAndOpenDoor();
    static constexpr const char* kWelcomeVoice = "v261001";

    // --- festivals ---
    // Runs the layer's dressing for a festival name ("christmas" -> addchristmasDecorate);
    // a festival without an entry adds nothing. The table is fixed: stored or outside
    // text never selects an operation by a built name.
    void runFestivalHook(const std::string& festival);
    virtual void addchristmasDecorate() {}

    // --- registry shared by every location ---
    int _sceneId = 0;
    std::string _sceneName;
    std::shared_ptr<WorldRoot> _bg;
    bool _noTouch = true;
    std::weak_ptr<engine::Node> _popup;
    std::map<int, std::weak_ptr<engine::Node>> _roleStaticNode;
    std::vector<std::weak_ptr<StaticNode>> _night_S_node;
    std::vector<std::weak_ptr<StaticNode>> _dust_S_node;
    std::vector<std::weak_ptr<engine::Node>> _nightBgNode;
    std::vector<std::weak_ptr<engine::Node>> _duskBgNode;
    std::vector<std::weak_ptr<engine::Node>> _guideAreaNode;
    int _nightMaskValue = 0;
    // Whether this visit is a rebuild by the reset button.
    bool _isReset = false;
    // Pieces standing on the world's floor whose records give no depth take the floor
    // depth of their bottom (-10 y, as things let go on the floor do), so that a thing
    // lying in front of a piece is drawn and touched in front of it. Off: such pieces
    // stand at depth 0.
    bool _piecesTakeFloorDepth = false;
    // The location's entrance door, which registers itself here (shops and the arcade).
    std::weak_ptr<StaticNode> _door;
    // The folder prefix of the festival pictures: "christmas/" while Christmas is on,
    // else "" (set at construction).
    std::string _prefixName;

    // The scene that holds this layer.
    BaseScene* scene() const;
    // Whether the built pieces' initData are running: the pieces take again what their
    // records keep, and a character a holder poses again then keeps the pose its record
    // names (RoleNode::savePose writes nothing meanwhile).
    bool restoringPieces() const { return _restoringPieces; }

protected:
    void handOutOwnerRoles(RoleBar& bar);
    void loadRoleRecords(std::vector<SceneObjectPtr>& built);
    void finishBuild(std::vector<SceneObjectPtr>& built);
    std::vector<engine::Vec2> _poly;
    bool _stored = false;

private:
    // The sounds started since this layer was made.
    zk::SoundScope _sounds;
    // The music plays instrumentsStop turned down, with the volume each goes back to.
    std::map<zk::SoundHandle, double> _instrumentsVolume;
    bool _restoringPieces = false;
};

using BaseMainLayerPtr = std::shared_ptr<BaseMainLayer>;

}  // namespace common
