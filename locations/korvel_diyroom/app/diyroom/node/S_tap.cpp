/*
 * Flips a tap between closed and open on each touch, saves the status and drives whatever water
 * the piece holding the tap offers. Loading registers the tap with its parent, builds a shower
 * emitter for some tags and a lever sprite for others, and leaves both off; initData then restarts
 * the shower of a tap saved open. The emitter is a child of the parent, not of the tap, so it does
 * not follow the tap and has to be placed again on mirroring. _isTouch locks the tap from a touch
 * until its bounce ends.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bathtub.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_sink.h"
#include "zk/actions/A.h"
#include "zk/files/P.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

// Indexed by tag minus one, so the order of the rows matters: tag 2 reads the second row, at {61,
// 183} normally and {222.97, 178} when mirrored. The points are in the parent's units.
const S_tap::ShowerRow kShowers[] = {
    {{98, 330}, -35, 300, 1.7, {219, 350}, -23},
    {{61, 183}, -35, 5, 0.8, {222.97, 178}, -23},
    {{265, 185}, -11, 5, 0.8, {54, 190}, -42},
};

struct LeverEntry {
    int tag;
    S_tap::LeverRow row;
};
// Searched by tag instead of indexed, because the tags have a gap: tag 5 has no row, so leverRow
// gives null and no lever is built.
const LeverEntry kLevers[] = {
    {4, {"diyroom/static/s_cupboard/4/", {0.7, 16.5}}},
    {6, {"diyroom/static/s_cupboard/3/", {-0.6, 13.0}}},
    {7, {"diyroom/static/s_cupboard/2/", {-0.6, 13.0}}},
    {8, {"diyroom/static/s_cupboard/1/", {-0.6, 13.0}}},
};

constexpr double kNearExtra = 200;
constexpr double kFarExtra = 400;

}  // namespace

// The upper bound must match the number of rows in kShowers. Null means no shower, and the
// particle methods then do nothing.
const S_tap::ShowerRow* S_tap::showerRow(int tag) { return tag >= 1 && tag <= 3 ? &kShowers[tag - 1] : nullptr; }

const S_tap::LeverRow* S_tap::leverRow(int tag) {
    for (const LeverEntry& e : kLevers)
        if (e.tag == tag) return &e.row;
    return nullptr;
}

void S_tap::ctor(const nlohmann::json& params) {
    common::S_tap::ctor(params);
    _categoryName = "s_tap";
    _tag = common::Params::integer(params, "tag", 1);
    if (_imgName.empty()) _imgName = "diyroom/static/s_bathtub/" + std::to_string(_tag) + "/2.png";
    _ignoreDetect = true;
    // A value other than kOpen, or none at all, starts the tap closed, so _status holds one of the
    // two states the toggle expects.
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    if (params.contains("flipXPos")) _flipXPos = common::Params::point(params, "flipXPos", {});
}

void S_tap::loadOther() {
    engine::Node* parent = getParent();
    // Held weakly because the parent owns the tap as its child. It is set for whatever parent
    // there is, not just a bathtub.
    _bathtub = parent ? parent->weak_from_this() : std::weak_ptr<engine::Node>();
    auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    if (auto* sink = dynamic_cast<S_sink*>(parent)) sink->_tap = self;
    else if (auto* tub = dynamic_cast<S_bathtub*>(parent)) tub->_tap = self;

    if (const ShowerRow* row = showerRow(_tag); row && parent) {
        _showerParti = zk::P::newParticle(kShowerFile);
        parent->addChild(_showerParti, row->z);
        placeShower(false);
        _showerParti->stopSystem();
    }
    if (const LeverRow* row = leverRow(_tag)) {
        _buttonPre = row->prefix;
        _buttonStart = row->position;
        _button = engine::Sprite::create(_buttonPre + "close.png");
        _button->setPosition(_buttonStart);
        addChild(_button);
    }
}

void S_tap::initData() {
    // A bathtub tap saved on showers again.
    if (_status == kOpen) createWaterParticle();
}

void S_tap::onExitTransitionStart() {
    // Only the status is kept; the location behaviour of the static piece's exit is left
    // out (the engine's own exit still runs).
    setParam("status", _status);
}

void S_tap::placeShower(bool flipped) {
    const ShowerRow* row = showerRow(_tag);
    if (!row || !_showerParti) return;
    _showerParti->setPosition(flipped ? row->flipPosition : row->position);
    _showerParti->setRotation(flipped ? row->flipRotation : row->rotation);
    _showerParti->setScale(row->scale);
}

// A touch during the bounce is consumed (true) but changes nothing.
bool S_tap::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTouchSound);
    // Swaps the two states: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1.
    _status = _status % 2 + 1;
    setParam("status", _status);
    if (common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer()) layer->recordUiConfig();

    auto* sink = dynamic_cast<S_sink*>(getParent());
    if (sink) sink->cancelAutoStop();
    // The resting scale inside the holder. The squash is relative to it, so with s = 0.5 the tap
    // goes to 0.55 by 0.45 and settles at 0.5 again.
    const double s = _size / holderSize();
    zk::A::line({{"scaleTo", 0.1, 1.1 * s, 0.9 * s}, {"scaleTo", 0.1, s}, {"fn", [this] { _isTouch = false; }}}).at(this);

    if (_status == kClosed) {
        stopWaterParticle();
        openOrClose(2);
        if (sink) sink->stopWater();
    } else {
        openOrClose(1);
        createWaterParticle();
        if (sink) sink->waterFlowsOut();
        else if (auto* tub = dynamic_cast<S_bathtub*>(getParent())) tub->loadWave(kFillDelay);
    }
    return true;
}

void S_tap::openOrClose(int mode) {
    if (!_button) return;
    _button->setPicture(_buttonPre + (mode == 1 ? "open.png" : "close.png"));
}

void S_tap::createWaterParticle() {
    if (!_showerParti) return;
    _showerParti->resetSystem();
    zk::P::setParticlePositionType(*_showerParti, true);
    // The old sound has to stop before its handle is overwritten, or nothing could stop it
    // afterwards.
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::soundEffect().play(kWaterSound);
    double x = getPositionX();
    // The sound needs an x in the world root's units, while the tap's position is in its parent's;
    // without a root or parent the raw x is used.
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode(); root && getParent())
        x = root->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())).x;
    common::Tool::setEffect(_waterSound, {x, 0}, zk::V::w_2() + kNearExtra, zk::V::w() + kFarExtra);
    if (auto* tub = dynamic_cast<S_bathtub*>(getParent())) tub->cleanPet();
}

void S_tap::stopWaterParticle() {
    if (!_showerParti) return;
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::kEmptySoundHandle;
    _showerParti->stopSystem();
    zk::A::line({{"delay", kBusyTime}, {"fn", [this] { _isTouch = false; }}}).at(this);
}

void S_tap::setFilpXStatus(bool flag) {
    setFlippedX(flag);
    const engine::Vec2 a = getAnchorPoint();
    // The anchor is mirrored on every call, whatever the flag: an x of 0.3 becomes 0.7, and the
    // next call turns it back.
    setAnchorPoint({1 - a.x, a.y});
    if (flag) {
        if (_showerParti) {
            if (_flipXPos) setPosition(*_flipXPos);
            placeShower(true);
        }
        if (_button) _button->setPositionX(getContentSize().width - _buttonStart.x);
    } else {
        if (_showerParti) {
            setPosition(_position);
            placeShower(false);
        }
        if (_button) _button->setPosition(_buttonStart);
    }
}

}  // namespace korvel_diyroom
