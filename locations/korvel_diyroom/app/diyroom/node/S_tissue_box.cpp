/*
 * Keeps a paper hanging under a wall box. Lifting the hanging one leads from nodeTouchBegan to
 * drawPaper, which changes its picture, bounces the box and has TissuePull make the next paper
 * from a new record. _paperPos serves as both the saved position and the end of the slide, so the
 * two must stay equal.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_tissue_box.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "zk/actions/A.h"

namespace korvel_diyroom {

void S_tissue_box::ctor(const nlohmann::json& params) {
    S_wallthing::ctor(params);
    _categoryName = "s_carton";
    if (_imgName.empty()) _imgName = "common/closestool/carton.png";
    _ignoreDetect = true;
}

void S_tissue_box::initData() {
    // The papers hang behind the box.
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) d->setLocalZOrder(kPaperZ);
}

void S_tissue_box::nodeTouchBegan(common::DynamicNode& node) {
    if (common::TissuePull::isHangingTissue(node)) drawPaper(node);
}

void S_tissue_box::drawPaper(common::DynamicNode& paper) {
    // Stops a repeated report of the same pull from making a second paper.
    if (!_pull.notePull(paper)) return;
    paper.setPicture(kPulledPicture);
    auto effect = common::Tool::createParticle(kPullParticle, this);
    effect->setPosition({getContentSize().width / 2, 0});
    effect->setLocalZOrder(500);
    const double s = _size / holderSize();
    // A bounce still running is stopped and the scale reset, so quick pulls do not leave two scale
    // actions competing.
    if (_bounceAct) stopAction(_bounceAct);
    setScale(s);
    _bounceAct = zk::A::line({{"scaleTo", 0.1, 1.2 * s}, {"scaleTo", 0.1, s}}).at(this);

    common::RecordPtr record = common::Record::make(
        kPaperType, {{"tag", kPaperTag}, {"position", common::Params::fromPoint(_paperPos)}, {"z", kPaperZ}});
    const double x = _paperPos.x;
    // The paper goes down to -29.5, back up to -21.5 and comes to rest at _paperPos.
    common::TissuePull::makeTissue(*this, record, {kPaperZ, 0.9, -3.7},
                                   {{0.2, {x, -29.5}, 1.1, 2},
                                    {0.1, {x, -21.5}, 1.0, std::nullopt},
                                    {0.1, _paperPos, std::nullopt, std::nullopt}});
}

void S_tissue_box::paperGuide() { common::TissuePull::nudge(*this); }

void S_tissue_box::updateFlipPos(bool flag) {
    S_wallthing::updateFlipPos(flag);
    // Mirrors the point across the box: at width 100, x 32.7 becomes 67.3, and a second call
    // restores it.
    _paperPos.x = getContentSize().width - _paperPos.x;
}

}  // namespace korvel_diyroom
