/*
 * Takes the salon's photos. takePhoto gathers the subjects, has PhotoShot draw them, flashes, and
 * a moment later calls bringOut, which builds the photo piece and flies it to the floor.
 * _isShooting spans that sequence and turns away further shots. The delayed steps hold weak
 * references and look up the layer and root again, since the salon may be left in between.
 */
#include "locations/korvel_mall/app/beautyroom/node/S_shot_clip.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "common/objects/pictures/D_photo.h"
#include "common/records/Record.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/LayerColor.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/com/photo/PhotoCap.h"
#include "locations/korvel_mall/com/photo/PhotoShot.h"
#include "zk/actions/A.h"
#include "zk/geometry/PT.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::beautyroom {
namespace {

bool isCornerPiece(const common::SceneObject& o) {
    return o._typeName == "S_shot_bg" || o._typeName == "S_shot_frame" || o._typeName == "S_shot_area";
}

}  // namespace

void S_shot_clip::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_shot_clip";
    _ignoreTouch = true;
    _ignoreDetect = true;
}

void S_shot_clip::loadDisplay() {
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "static");
    common::StaticNode::loadDisplay();
}

void S_shot_clip::loadOther() {
    // The field's size is its picture's; nothing of it is drawn.
    setOpacity(0);
    // The button finds the field through this weak reference, so a field that is gone simply locks
    // to null.
    if (Main* main = Main::current()) main->_shotClip = std::static_pointer_cast<S_shot_clip>(shared_from_this());
}

engine::Rect S_shot_clip::field() const { return getBoundingBox(); }

// The pointers are raw and not owning: use the list at once, before any child of the root can be
// removed.
std::vector<engine::Node*> S_shot_clip::subjects() const {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    Main* main = Main::current();
    // Bounding boxes are in the parent's units, so the field can be compared with the root's
    // children only while it is one of them itself.
    if (!root || !main || getParent() != root) return {};
    const engine::Rect rect = field();
    std::vector<engine::Node*> out;
    for (const auto& child : root->getChildren()) {
        auto* o = dynamic_cast<common::SceneObject*>(child.get());
        if (!o || !o->isVisible() || !o->isRunning()) continue;
        const engine::Rect box = o->getBoundingBox();
        if (!zk::PT::rectIntersects(box, rect)) continue;
        bool in = isCornerPiece(*o);
        // The corner's own pieces need only touch the field, but items and characters must also
        // stand in the photo area. The foot is the bottom middle of the box: one spanning x 300 to
        // 400 with its bottom at y 120 gives (350, 120), which is inside; a middle at x 760 is
        // outside even if the box overlaps the field.
        if (!in && (o->isItem() || o->isRole())) in = zk::PT::inPolygon({box.midX(), box.minY()}, main->getShotEdgePos());
        if (in) out.push_back(o);
    }
    // As the salon draws them: by depth, then in the order they joined.
    std::stable_sort(out.begin(), out.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    return out;
}

bool S_shot_clip::takePhoto(engine::Vec2 outAt) {
    if (_isShooting) return false;
    // Set before any work starts. Only the last step of the sequence below clears it, so that
    // sequence must run to its end before another photo can be taken.
    _isShooting = true;
    zk::soundEffect().play(kShutterSound);
    zk::SO::Shot shot;
    shot.nodes = subjects();
    shot.rect = field();
    shot.renderBackground = true;
    shot.category = "photo";
    const std::optional<PhotoShot::Taken> taken = PhotoShot::take(PhotoKind::Booth, shot);
    // The flash comes after the drawing, so its white sheet cannot get into the photo.
    flash();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<S_shot_clip>(weak.lock()); };
    // 0 stands for a shot that gave no photo. The sound, flash and pause still run and the result
    // is still true, but nothing comes out.
    const int number = taken ? taken->number : 0;
    // The photo comes out after 1/30 s and the flag clears about 0.567 s later, 0.6 s in all.
    zk::A::at(this, {{"delay", kOutDelay}, {"fn", [self, number, outAt] {
                         if (auto c = self(); c && number > 0) c->bringOut(number, outAt);
                     }},
                     {"delay", kShotPause - kOutDelay}, {"fn", [self] {
                         if (auto c = self()) c->_isShooting = false;
                     }}});
    return true;
}

void S_shot_clip::flash() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    const engine::Rect rect = field();
    auto light = engine::LayerColor::create({255, 255, 255, 255}, rect.size);
    light->setAnchorPoint({0, 0});
    light->setPosition(rect.origin);
    root->addChild(light, 20000);
    // The action runs on the light itself, so its callback holds the light weakly rather than
    // keeping its own target alive.
    std::weak_ptr<engine::Node> weakLight = light;
    zk::A::at(light, {{"fadeOut", 0.4}, {"fn", [weakLight] {
                          if (auto l = weakLight.lock()) l->removeFromParent();
                      }}});
}

void S_shot_clip::bringOut(int number, engine::Vec2 outAt) {
    Main* main = Main::current();
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!main || !root) return;
    // The cap is applied before the new photo is built, because building it adds it to _photos.
    PhotoCap::updatePhotoNum(main->_photos);
    auto record = common::Record::make(
        "D_photo", {{"anchor", {0.5, 0.5}}, {"tag", number}, {"size", kPhotoSize}, {"position", {outAt.x, outAt.y}}});
    auto photo = std::dynamic_pointer_cast<common::D_photo>(common::ZimoTool::instance().loadUI(record, root));
    if (!photo) return;
    // Leaving the button at (500, 200), the photo lands at (580, 100) with depth -1000. It has the
    // landing depth from the start, so it does not change layers in flight.
    const engine::Vec2 landing = outAt + kLanding;
    const double z = -10 * landing.y;
    photo->setScale(photo->_size * 0.3);
    photo->setLocalZOrder(static_cast<int>(z));
    // Untouchable until the last step below, so it cannot be picked up while the actions still
    // move it.
    photo->_ignoreTouch = true;
    // Filed where it lands from now on: a salon left on the way keeps it there.
    common::ZimoTool::instance().saveOnItsWay(*photo, landing, z);
    zk::soundEffect().play(kOutSound);
    std::weak_ptr<common::D_photo> weakPhoto = photo;
    // Growing and moving run together for 0.4 s, with the easing on the move alone. The photo is
    // saved as it lands, before a small hop that ends where it began.
    zk::A::at(photo, {{"union", {"scaleTo", kFlight, photo->_size}, {"easing", "sinein", {"moveTo", kFlight, landing}}},
                      {"fn", [weakPhoto] {
                           auto p = weakPhoto.lock();
                           if (!p) return;
                           common::ZimoTool::instance().saveData(*p);
                           zk::soundEffect().play(kLandSound);
                       }},
                      {"jumpBy", 0.2, engine::Vec2{0, 0}, 20, 1},
                      {"fn", [weakPhoto] {
                           auto p = weakPhoto.lock();
                           if (!p) return;
                           p->_ignoreTouch = false;
                           p->updateNodeData();
                       }}});
}

}  // namespace korvel_mall::beautyroom
