#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Node.h"
#include "engine/actions/Action.h"
#include "engine/math/Color.h"
#include "engine/nodes/MeshSprite.h"
#include "engine/nodes/Sprite.h"

namespace common {

class PictureNumber;

// The shared helpers of the scene-object framework that pieces call by name.
class Tool {
public:
    // Offset from the point at `anchor` of the node's box to the node's own anchor, at its
    // present scale, in parent units. Added to a bottom-centre target ((0.5, 0)) it gives
    // the position that puts the node's bottom there.
    static engine::Vec2 getChangeAnchorOffset(const engine::Node& node, const engine::Vec2& anchor);
    // Clamps the point in place; on an axis whose bounds cross, the point takes their
    // middle.
    static void limitNodePos(engine::Vec2& p, double minX, double maxX,
                             std::optional<double> minY = std::nullopt, std::optional<double> maxY = std::nullopt);
    static void limitRect(engine::Vec2& p, const engine::Rect& r);
    // Sets _ignoreDetect on the node and every scene object below it.
    static void cascadeSetIgnoreDetect(engine::Node& node, bool flag);
    // Opacity (and tint) of the node carried to its children.
    static void setCascadeOpacity(engine::Node& node, bool on);
    // A picture number ({value, imgPre}) added to parent at pos; it answers setValue.
    static std::shared_ptr<PictureNumber> loadNum(long long value, const std::string& imgPre, engine::Node& parent,
                                                  const engine::Vec2& pos);
    // A picture added to parent at position and depth z (anchored at its middle).
    static std::shared_ptr<engine::Sprite> addPicture(engine::Node& parent, const std::string& path,
                                                      const engine::Vec2& position, double z = 0);
    // A bendable copy of a picture: a mesh of columns x rows vertices over it (see
    // engine::MeshSprite for the numbering), not yet added.
    static engine::MeshSpritePtr loadPolySprite(const std::string& picture, int columns = 3, int rows = 4);
    // Moves vertex index of the mesh across by offsetX from its place at rest. rightSide
    // names the side of the picture the vertex belongs to: a move never takes a vertex
    // past the picture's middle from its side.
    static void changePolySprite(engine::MeshSprite& poly, int index, double offsetX, bool rightSide);
    // Removes the node when it still exists.
    static void remove(const std::weak_ptr<engine::Node>& node);
    // Moves node under parent at z keeping its place on screen, then sets its scale.
    static void resetParent(engine::Node& node, engine::Node& parent, double z, std::optional<double> scale = std::nullopt);
    // Changes the anchor keeping the node's place on screen.
    static void changeAnchorP(engine::Node& node, const engine::Vec2& anchor);
    // Deep copy of a table.
    static nlohmann::json tableClone(const nlohmann::json& t) { return t; }

    // A named particle effect started on parent (see engine ParticleSystem); the caller
    // sets position, z and scale. autoRemove false: the owner removes it.
    static std::shared_ptr<engine::Node> createParticle(const std::string& name, engine::Node* parent,
                                                        bool autoRemove = true, bool followParent = true);
    // The shared landing puff at a node's feet.
    static void loadCommonFloorPar(engine::Node& node);
    // Positional sound: source x in unscaled world units, full volume within near, silent
    // beyond far.
    static void setEffect(int handle, const engine::Vec2& point, std::optional<double> nearDist = std::nullopt,
                          std::optional<double> farDist = std::nullopt);
    // A solid rectangle anchored at its lower-left corner that takes no touches.
    static std::shared_ptr<engine::Node> loadMask(const engine::Size& size, const engine::Color3& rgb, int opacity);
    // Drops every cached sprite frame.
    static void removeAllFrames();

    // An endless waving of a ribbon or flag: between skew a and b degrees and vertical
    // scale d and e of its present scale, one half-swing every c seconds (a, b the skew
    // of both axes' x: the top moves while the anchored end stays).
    static engine::ActionPtr flagAction(engine::Node& node, double a, double b, double c, double d, double e);
    static constexpr int kFlagTag = 0x5310;
    // A festival garland of kind 1 to 4 ("christmas/garland/<kind>.png"), anchored
    // at its top middle, not yet added; another kind is logged and shows kind 1. flag
    // (default true): it waves gently with flagAction. The caller places it.
    static std::shared_ptr<engine::Node> loadChristmasDecorate(int kind, bool flag = true);

    // Festivals, from the date in force (settable for tests and the program).
    static bool isChristmas();
    static bool isNewYear();
    static bool isEaster();
    // The festival's folder prefix ("christmas"), or "" outside festivals.
    static std::string getNowFestival();
    // The date the festival tests read: year, month, day. Unset: today's date.
    static void setDate(int year, int month, int day);
    static void clearDate();

    // Leaves the running location for another scene with a fade of s seconds.
    static void enterSceneWithLoading(const std::string& scene, const nlohmann::json& params,
                                      const std::string& transition = "fade", double seconds = 0.6,
                                      const engine::Color3& colour = {255, 255, 255});
};

}  // namespace common
