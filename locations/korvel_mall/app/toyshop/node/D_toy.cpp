#include "locations/korvel_mall/app/toyshop/node/D_toy.h"

#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void D_toy::loadDisplay() {
    // A spat toy (tag 2 to 4) shows its kind; other toys keep the default picture.
    if (_imgName.empty() && isWindUp(_tag)) _imgName = "toyshop/static/doll/toy" + std::to_string(_tag) + ".png";
    common::GenericItem::loadDisplay();
}

void D_toy::loadOther() {
    common::GenericItem::loadOther();
    if (!isWindUp(_tag)) return;
    const engine::Size s = getContentSize();
    auto key = engine::Sprite::create(kViewPicture);
    key->setPosition({s.width * 0.5, s.height * 0.75});
    addChild(key, 1);
    _view = key;
}

void D_toy::onEnter() {
    common::GenericItem::onEnter();
    // Started on every entry: moving the toy to another holder ends its actions.
    if (!_view || _view->getActionByTag(kTurnTag)) return;
    auto turn = engine::Repeat::forever(engine::RotateBy::create(kTurnTime, 360));
    turn->setTag(kTurnTag);
    _view->runAction(turn);
}

void D_toy::playClickSound(int kind, double) {
    if (kind != 3) return;
    ++_landings;
    zk::soundEffect().play(landSound(_tag));
}

void D_toy::toyAction() {
    if (!_view) return;
    ++_toyActions;
    _view->stopActionByTag(kWiggleTag);
    _view->setScale(1);
    // The key whirrs round and springs out and back once.
    auto whirr = engine::Spawn::create({engine::RotateBy::create(kWiggleTime, 360 * kWiggleTime * 4 / kTurnTime),
                                        engine::Sequence::create({engine::ScaleTo::create(kWiggleTime / 3, 1.4),
                                                                  engine::ScaleTo::create(kWiggleTime * 2 / 3, 1)})});
    whirr->setTag(kWiggleTag);
    _view->runAction(whirr);
}

}  // namespace korvel_mall::toyshop
