#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/DecorationHost.h"
#include "engine/math/Color.h"
#include "locations/korvel_diyroom/app/diyroom/layer/PatternPicture.h"

namespace common {
class BaseFurniture;
class ContentBar;
class DeleteButton;
class DiyBar;
class DynamicNode;
}  // namespace common

namespace korvel_diyroom {

// The DIY room's main layer (scene "diyroom", id 30): four rooms side by side on a strip
// 4800 unscaled units wide, with repaintable floor and wall groups, corner lines, columns
// and windows; the room's decoration mode (the child furnishes it from the bars) and the
// table index that ties character-holding furniture to the characters saved on it.
class Main : public common::BaseMainLayer, public common::DecorationHost {
public:
    static constexpr int kSceneId = 30;
    static constexpr double kStripWidth = 4800;
    static constexpr int kNoTintRow = 13;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void gameInitFinish() override;
    void onExitTransitionStart() override;
    void onDestructor() override;
    void enterGuide() override {}
    std::vector<common::RecordPtr> layoutTable() const override;

    // --- the fixed room ---
    void loadBgNode();
    void loadBgModule();
    void loadGround();
    void loadWallLine();
    void loadWall();
    void loadColumn();
    void loadWindows();
    std::vector<engine::Rect> getWallPlaceRect() const;

    // --- repainting ---
    // Group 1 to 4 (left to right), a pattern, a colour row (counted only for pattern 7).
    void changefloor(int groupId, int index, std::optional<int> colorId = std::nullopt);
    void changewall(int groupId, int index, std::optional<int> colorId = std::nullopt);
    // Tints every child of a group with a colour row (none: row 13, no tint); forceId
    // picks one column for every child, else the light face for pieces 2 and the dark
    // face for the others. The parent's own picture is never tinted.
    void changeTextureColor(engine::Node& parent, std::optional<int> colorId, std::optional<int> forceId = std::nullopt);
    // Row 1 to 13 (out of range: 13), column 1 dark face, 2 light face, 3 floor.
    static engine::Color3 colour(int row, int column);

    // --- table index ---
    int getTblIndex();
    void garbageCollection(common::SceneObject* node) override;
    // Nothing for a value that is not a number.
    std::optional<bool> tblIndexIsUsed(const nlohmann::json& tblIndex);
    std::optional<int> newTableIndex() override { return getTblIndex(); }

    // --- decoration mode ---
    void openDIY();
    void closeDIY();
    void closeBtns(common::BaseFurniture* keep) override;
    void deleteBtnJudge(common::BaseFurniture* dragged) override;
    bool isOnDeleteButton(const common::BaseFurniture& dragged) const override;
    void diyNodeTouchBegan() override;
    void diyNodeTouchEnd() override;
    void nodeTouchBeganEvent(common::DynamicNode& node) override;
    void nodeTouchEndEvent(common::DynamicNode& node) override;
    void scheduleUpdateEvent() override;
    // A catalogue row taken into the room at a screen point: a new piece built from a copy
    // of the row's record, saved, then placed by the furniture base (furniture) or the
    // drop protocol (items). Holders of characters take their index from getTblIndex
    // once built. Returns the piece, or nullptr when the row builds nothing.
    common::SceneObject* placeRow(const nlohmann::json& row, engine::Vec2 screenPoint);
    void loadDiyUi();
    void loadDiyContentUi();
    void loadDeleteBtn();
    // The tab bar's choice: the content bar shows the tab's rows and comes in.
    void showTab(int tab);

    // DecorationHost
    void furnitureJoined(common::BaseFurniture& piece) override;
    void furnitureLeft(common::BaseFurniture& piece) override;
    void furnitureFailed(common::BaseFurniture& piece, bool failed) override;
    bool isDecorating() const override { return !_decorateLock; }
    std::vector<engine::Rect> wallPlaceRects() const override { return getWallPlaceRect(); }

    // --- registry ---
    std::vector<std::shared_ptr<PatternPicture>> _floors;
    std::vector<std::shared_ptr<PatternPicture>> _walls;
    std::vector<std::string> _guidePropTable{"DynamicNode"};
    bool _diySwitch = false;
    std::vector<std::weak_ptr<engine::Node>> _floorTextures, _wallTextures, _textures, _columns;
    bool _decorateLock = true;
    bool _leaving = false;  // the room's exit has started: its pieces go with it
    std::vector<std::weak_ptr<common::BaseFurniture>> _furnitureTable;
    std::vector<std::weak_ptr<common::BaseFurniture>> _canPlaceRoleTbl;
    std::vector<std::weak_ptr<common::BaseFurniture>> _failTbl;
    std::vector<std::weak_ptr<common::DynamicNode>> _dymicTable;
    std::vector<int> _tblIndexPool;
    std::weak_ptr<engine::Node> nowTouchNode;
    std::shared_ptr<common::DiyBar> _diyUi;
    std::shared_ptr<common::ContentBar> _bar;
    std::shared_ptr<common::DeleteButton> _deleteBtn;
    // The rows of the chosen tab, in the content bar's order.
    std::vector<const nlohmann::json*> _tabRows;
    engine::Vec2 _deleteBtnPos;
    std::weak_ptr<common::StaticNode> _washer;
    std::vector<std::weak_ptr<common::DynamicNode>> _tennis;
    std::weak_ptr<common::StaticNode> _dryer;
    std::weak_ptr<common::StaticNode> _kitchenOven;
    std::weak_ptr<common::StaticNode> _node;
    std::weak_ptr<common::StaticNode> _toiletDoor;

    // The running DIY room's main layer, or nullptr.
    static Main* current();

private:
    void storePool();
};

}  // namespace korvel_diyroom
