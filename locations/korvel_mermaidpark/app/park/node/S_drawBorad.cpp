/*
 * Runs the easel, where a tap opens the drawing popup and a dropped drawing paper flies onto the
 * board before the popup opens for it. The dropped paper is held in _heldPaper until
 * loadFinshPaper brings its replacement or drawingClosed brings it back; both go through layPaper,
 * which blanks the easel and lays a paper on the floor. _canTouch is the lock that keeps a second
 * tap or drop out while one is under way, so each way out of these steps has to set it again.
 * _papers lists the numbered papers weakly, for the cap on drawings.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_drawBorad.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/objects/pictures/SnapshotCap.h"
#include "common/objects/pictures/SnapshotFiles.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/DropBox.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_drawPaper2.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {

// The length of the transformed x axis, which rotation does not change: a node at scale 2 turned
// by 90 degrees has a = 0 and b = 2 in size, and still gives 2.
double worldScale(const engine::Node& n) {
    const engine::AffineTransform t = n.getNodeToWorldTransform();
    return std::hypot(t.a, t.b);
}

}  // namespace

void S_drawBorad::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_drawBorad";
    _imgName = kPicture;
    // A saved name is read only as the number of a drawing file that exists.
    nlohmann::json named = nlohmann::json::object();
    if (params.is_object() && params.contains("drawImgName")) named["drawImgName"] = params["drawImgName"];
    const std::string picture = D_drawPaper2::pictureOf(D_drawPaper2::drawingNumber(named));
    // For a blank sheet _drawImgName stays empty, and loadOther falls back to the blank picture.
    if (picture != D_drawPaper2::kBlankSheet) _drawImgName = picture;
}

void S_drawBorad::onRender() {
    common::StaticNode::onRender();
    if (Main* main = Main::current())
        main->_drawBoard = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_drawBorad::loadOther() {
    const engine::Size whole = getContentSize();
    // The top fifth of the picture lies outside the box for hit tests and drops.
    setContentSize({whole.width, whole.height * kBoxShare});
    const double w = getContentSize().width;
    auto shadow = engine::Sprite::create(kShadow);
    shadow->setPosition(w / 2, kShadowY);
    addChild(shadow, -999);
    _light = engine::Sprite::create(kGlow);
    _light->setPosition(w / 2, kGlowY);
    addChild(_light, -1);
    _drawPaper = engine::Sprite::create(_drawImgName.empty() ? D_drawPaper2::kBlankSheet : _drawImgName);
    _drawPaper->setPosition(kPaperPoint);
    _drawPaper->setScale(kPaperScale);
    addChild(_drawPaper, 1);
    auto nail = engine::Sprite::create(kNail);
    const engine::Size paper = _drawPaper->getContentSize();
    nail->setPosition(paper.width / 2, paper.height - 10);
    // The nail is a child of the paper and would shrink or grow with it; the inverse scale cancels
    // that, as 0.5 x 2 = 1.
    nail->setScale(1 / kPaperScale);
    _drawPaper->addChild(nail, 1);
}

void S_drawBorad::initData() {
    lightAct();
    std::vector<std::shared_ptr<D_drawPaper2>> papers;
    // Papers without a drawing number, or no longer in the scene, stay off the list.
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto p = std::dynamic_pointer_cast<D_drawPaper2>(o); p && p->_index > 0 && p->getParent()) papers.push_back(p);
    // The lowest number comes first; layPaper adds later papers at the end.
    std::stable_sort(papers.begin(), papers.end(), [](const auto& a, const auto& b) { return a->_index < b->_index; });
    _papers.assign(papers.begin(), papers.end());
}

void S_drawBorad::lightAct() {
    if (!_light) return;
    // Without this a second call would set two fades working against each other on the same glow.
    _light->stopAllActions();
    _light->runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::FadeTo::create(1, 50), engine::FadeTo::create(1, 255)})));
}

void S_drawBorad::resetDrawImg() { changeDrawImg(D_drawPaper2::kBlankSheet); }

void S_drawBorad::changeDrawImg(const std::string& picture) {
    if (!_drawPaper) return;
    // The nail stays on the paper's top edge whatever its picture's size.
    _drawPaper->setPicture(picture);
    const engine::Size paper = _drawPaper->getContentSize();
    // This moves every child of the paper, which fits while the nail is the sole one; another
    // child would be pulled to the top edge too.
    for (const auto& child : _drawPaper->getChildren()) child->setPosition(paper.width / 2, paper.height - 10);
}

// The last step returns to _size itself, so a squash that was cut short leaves no stretch once the
// next has run. At size 2 the first step is 2.06 by 1.94.
engine::ActionPtr S_drawBorad::squash() {
    const double s = _size;
    return engine::Sequence::create({engine::ScaleTo::create(kSquashStep, 1.03 * s, 0.97 * s),
                                     engine::ScaleTo::create(kSquashStep, 0.97 * s, 1.03 * s),
                                     engine::ScaleTo::create(kSquashStep, s, s)});
}

bool S_drawBorad::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (!_canTouch) return true;
    _canTouch = false;
    zk::soundEffect().play(kTapSound);
    // The easel owns the action, so a strong pointer in the callback would form a cycle.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({squash(), engine::CallFunc::create([weak] {
                                            auto self = std::dynamic_pointer_cast<S_drawBorad>(weak.lock());
                                            if (!self) return;
                                            // After a tap the lock opens before the popup does, as
                                            // no paper is held; after a drop it stays shut until
                                            // the paper is laid or the popup fails to open.
                                            self->_canTouch = true;
                                            Main* main = Main::current();
                                            if (main) main->loadDrawPopup();
                                        })}));
    return true;
}

bool S_drawBorad::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    auto* paper = dynamic_cast<D_drawPaper2*>(&node);
    const double w = getContentSize().width;
    Main* main = Main::current();
    // The paper's bottom middle must lie above the box's lower edge and between its sides; no
    // upper limit is tested. A refused node goes to the floor, so the result is true either way.
    if (!paper || node._categoryName != "d_drawPaper2" || !_canTouch || !main || !(box.bottom.y > 0) ||
        !(box.bottom.x > 0 && box.bottom.x < w)) {
        placeFloor(node);
        return true;
    }
    _canTouch = false;
    const int index = paper->_index;
    const std::string picture = D_drawPaper2::pictureOf(index > 0 ? std::optional<int>(index) : std::nullopt);

    // A copy of the paper flies onto the easel's paper.
    auto copy = engine::Sprite::create(picture);
    engine::Node* from = node.getParent();
    const double mainScale = worldScale(*main);
    copy->setAnchorPoint(node.getAnchorPoint());
    copy->setPosition(main->convertToNodeSpace(from ? from->convertToWorldSpace(node.getPosition()) : node.getPosition()));
    // The copy hangs on the main layer, so the layer's scale is divided out: a paper at world
    // scale 0.5 on a layer at 2 needs 0.25 to look the same.
    copy->setScale(mainScale > 0 ? worldScale(node) / mainScale : 1);
    main->addChild(copy, node.getLocalZOrder());
    const engine::Vec2 target = main->convertToNodeSpace(convertToWorldSpace(kPaperPoint));
    const double targetScale = mainScale > 0 && _drawPaper ? worldScale(*_drawPaper) / mainScale : kPaperScale;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Node> weakCopy = copy;
    // The copy runs the whole chain, because the easel's stopAllActions would cut it off there. It
    // is therefore hidden on landing and removed at the very end. The callbacks take picture and
    // index by value, since the paper has left the scene by then.
    copy->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::JumpTo::create(kFlyTime, target, kFlyHeight, 1),
                               engine::ScaleTo::create(kFlyTime, targetScale)}),
        engine::Hide::create(),
        engine::CallFunc::create([weak, picture] {
            auto self = std::dynamic_pointer_cast<S_drawBorad>(weak.lock());
            if (!self) return;
            self->changeDrawImg(picture);
            self->stopAllActions();
            // The chain's next delay covers the three steps of this squash, so the popup opens
            // after the easel has settled.
            self->runAction(self->squash());
        }),
        engine::DelayTime::create(3 * kSquashStep + kOpenDelay),
        engine::CallFunc::create([weak, index] {
            auto self = std::dynamic_pointer_cast<S_drawBorad>(weak.lock());
            Main* m = Main::current();
            if (!self) return;
            const bool opened = m && m->loadDrawPopup(index > 0 ? std::optional<int>(index) : std::nullopt);
            // A missing main layer also counts as not opened; the held paper then comes back and
            // the lock is released.
            if (!opened) self->drawingClosed();
        }),
        engine::RemoveSelf::create(),
    }));

    // The paper leaves the scene at once, but its record stays saved until the popup
    // hands back the drawing that replaces it.
    _heldPaper = std::static_pointer_cast<D_drawPaper2>(paper->shared_from_this());
    // _heldPaper has to be set before this, since it keeps the paper and its _myInfo alive for
    // drawingClosed and for the later removeData.
    paper->removeFromParent(true);
    return true;
}

void S_drawBorad::loadFinshPaper(int index, const std::string& path, bool now) {
    layPaper({{"index", index}, {"drawImgName", path}}, now);
}

void S_drawBorad::drawingClosed(bool now) {
    // Nothing is held after a plain tap, so closing the popup lays no paper.
    if (!_heldPaper) {
        _canTouch = true;
        return;
    }
    // The taken paper comes back as it was saved.
    nlohmann::json params = _heldPaper->_myInfo ? _heldPaper->_myInfo->params : nlohmann::json::object();
    // The old place no longer counts, as layPaper sets a position in front of the easel.
    params.erase("position");
    params.erase("z");
    layPaper(std::move(params), now);
}

void S_drawBorad::layPaper(nlohmann::json params, bool now) {
    resetDrawImg();
    Main* main = Main::current();
    if (!main || !_drawPaper) {
        _canTouch = true;
        return;
    }
    engine::Vec2 point = main->convertToNodeSpace(_drawPaper->getParent()->convertToWorldSpace(_drawPaper->getPosition()));
    main->loadChangeParticle(*main, point);
    // The sideways shift comes after the particles are started, so they burst at the easel's paper
    // while the new one lands a little to the side.
    point.x += zk::N::random(-kNewPaperSpread, kNewPaperSpread);
    params["position"] = {point.x, point.y};
    // It copies params and takes the easel as an argument, so it can run at once or later without
    // keeping the easel alive.
    auto make = [params](S_drawBorad& self) {
        Main* m = Main::current();
        common::ZimoTool& zt = common::ZimoTool::instance();
        // The paper it replaces leaves the saved layout now, not before.
        if (self._heldPaper) {
            zt.removeData(*self._heldPaper);
            self._heldPaper.reset();
        }
        // Unlocked before the test for a main layer, or the easel would stay locked without one.
        self._canTouch = true;
        if (!m) return;
        // The list keeps each drawing once; a new drawing's paper may take the oldest's
        // place.
        const int index = common::Params::integer(params, "index", 0);
        // Entries that are gone, out of the scene or of the same number are dropped: with 3, 5, 7
        // listed and 5 laid again, 3 and 7 stay and 5 is added last.
        std::erase_if(self._papers, [&](const std::weak_ptr<D_drawPaper2>& w) {
            auto p = w.lock();
            return !p || !p->getParent() || (index > 0 && p->_index == index);
        });
        // Room is made before the new paper is built and listed, so the new one is not among the
        // candidates to go.
        if (index > 0) common::SnapshotCap::makeRoom(self._papers, [](const D_drawPaper2& p) {
            return common::SnapshotFiles::drawingFile(p._index);
        });
        auto paper = std::dynamic_pointer_cast<D_drawPaper2>(zt.loadUI(common::Record::make("D_drawPaper2", params), m));
        if (!paper) return;
        if (paper->_index > 0) self._papers.push_back(paper);
        self.placeFloor(*paper);
        // It lies on the floor in front of the easel: it is drawn in front of it too, so
        // that the easel's board does not take the touches that pick it up.
        if (paper->getParent() == self.getParent() && paper->getLocalZOrder() <= self.getLocalZOrder()) {
            // Orders compare only between siblings, hence the parent test. With the easel at 9, a
            // paper at 4 moves to 10, and updateNodeData follows so that it works from the new
            // order.
            paper->setLocalZOrder(self.getLocalZOrder() + 1);
            paper->updateNodeData();
        }
    };
    if (now) {
        make(*this);
        return;
    }
    // The easel may be gone when the delay ends; then nothing is laid.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak, make] {
        if (auto self = std::dynamic_pointer_cast<S_drawBorad>(weak.lock())) make(*self);
    }, kNewPaperDelay);
}

}  // namespace korvel_mermaidpark
