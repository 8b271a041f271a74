/*
 * Keeps a tissue box supplied: drawPaper reacts to a pulled tissue with a particle effect and a
 * bounce, and loadNewPaper makes the next tissue when the bounce ends. _paperDue links the two, so
 * that one pull leads to one new tissue even when the box leaves the scene early.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_carton.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "zk/actions/A.h"

namespace korvel_mermaidpark {

void S_carton::ctor(const nlohmann::json& params) {
    common::S_baseCarton::ctor(params);
    _categoryName = "s_carton";
    _imgName = "park/static/toilet/carton.png";
    _ignoreDetect = true;
}

void S_carton::loadOther() {
    // Registers the box with the main layer, if there is one.
    if (Main* m = Main::current()) m->_carton = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_carton::initData() {
    // The tissues hang behind the box.
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) d->setLocalZOrder(kPaperZ);
}

void S_carton::drawPaper(common::DynamicNode& paper) {
    paper.setPicture(kPulledPicture);
    if (auto effect = common::Tool::createParticle(kPullParticle, this)) {
        effect->setPosition({getContentSize().width / 2, 0});
        effect->setLocalZOrder(500);
    }
    // The box's resting scale inside its holder: size 1 in a holder of size 0.8 gives 1.25, and
    // the bounce peaks at 1.5.
    const double s = _size / holderSize();
    // A bounce still running is stopped and the scale reset, so the new one starts from rest.
    if (_bounceAct) stopAction(_bounceAct);
    setScale(s);
    _paperDue = true;
    _bounceAct = zk::A::line({{"scaleTo", 0.1, 1.2 * s}, {"scaleTo", 0.1, s}, {"fn", [this] {
                                                                                 // The handle is dropped first, so a later pull does
                                                                                 // not try to stop a finished action.
                                                                                 _bounceAct.reset();
                                                                                 loadNewPaper();
                                                                             }}})
                     .at(this);
}

void S_carton::onExitTransitionStart() {
    common::S_baseCarton::onExitTransitionStart();
    // Leaving during the bounce: the box still gets its next tissue.
    if (_paperDue) loadNewPaper();
}

void S_carton::loadNewPaper() {
    // Both the bounce's end and the exit come here; whichever is first clears the flag and the
    // other does nothing.
    if (!_paperDue) return;
    _paperDue = false;
    common::RecordPtr record = common::Record::make(
        kPaperType, {{"tag", kPaperTag}, {"position", common::Params::fromPoint(kPaperRest)}});
    // The last step ends at kPaperRest, the position the record already holds.
    common::TissuePull::makeTissue(*this, record, {kPaperZ, 0.9, -3.7},
                                   {{0.2, {kPaperRest.x, -36}, 1.1, 2},
                                    {0.1, {kPaperRest.x, -26}, 1.0, std::nullopt},
                                    {0.1, kPaperRest, std::nullopt, std::nullopt}});
}

void S_carton::paperGuide() { common::TissuePull::nudge(*this); }

}  // namespace korvel_mermaidpark
