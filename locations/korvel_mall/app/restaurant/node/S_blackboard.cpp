/*
 * Draws a two-line recipe sum on a board and makes the writing hop when tapped. Each build first
 * moves the stored recipe number on and keeps it in _tag; the ingredient and mixture steps then
 * read the same table row, so both sides of a line agree. The writing hangs on one holder node,
 * _emptyNode, which has to exist before the base's render step and which the hop moves as a whole.
 * The _isTouch flag holds off another hop until the current one is over.
 */
#include "locations/korvel_mall/app/restaurant/node/S_blackboard.h"

#include <algorithm>
#include <cmath>

#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "engine/actions/JumpBy.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_mall::restaurant {
namespace {

// Places inside the 150 by 100 holder. From left to right a line has an ingredient at 8, the plus
// at 40, an ingredient at 72, the equals sign at 104 and the mixture at 140.
constexpr double kLineY[] = {70, 20};
constexpr double kIngredientX[] = {8, 72};
constexpr double kMixX = 140;
constexpr double kSparklePeriod = 3;

// Entry 309 gives common/food/3/9.png, and with the suffix _pile common/food/3/9_pile.png; the
// picture number is not padded with zeros.
std::string foodPath(int entry, const std::string& suffix) {
    return "common/food/" + std::to_string(entry / 100) + "/" + std::to_string(entry % 100) + suffix + ".png";
}

}  // namespace

void S_blackboard::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_blackboard";
    _ignoreDetect = true;
    _imgName = "restaurant/static/blackboard.png";
    _anchor = engine::Vec2{0.5, 1};
}

void S_blackboard::onRender() {
    // loadOther fills the writing's holder, so it exists before the base's onRender.
    _emptyNode = std::make_shared<engine::Node>();
    _emptyNode->setContentSize({150, 100});
    _emptyNode->setAnchorPoint({0.5, 0.5});
    _emptyNode->setPosition({105, 70});
    addChild(_emptyNode, 55);
    common::StaticNode::onRender();
    loadParticle();
}

// Steps 1, 2, 3 and back to 1, since a stored 3 leaves remainder 0. With nothing stored, the
// default 1 counts as the last recipe shown, so the first build gets 2.
int S_blackboard::updateRecipesId() {
    const double stored = zk::ST().getNumber(kRecipesKey, 1.0).value_or(1);
    // A damaged value (fractional, negative, huge) still gives a recipe of the table.
    const long long n = std::isfinite(stored) ? static_cast<long long>(std::floor(std::fmod(stored, 3.0))) : 0;
    // Adding 3 before the second remainder lifts negative values: a stored -1 becomes 2 and gives
    // recipe 3.
    const int next = static_cast<int>(((n % 3) + 3) % 3) + 1;
    zk::ST().setNumber(kRecipesKey, next);
    return next;
}

const std::vector<std::vector<int>>& S_blackboard::getFoodTab() {
    static const std::vector<std::vector<int>> tab = {
        {309, 304, 216, 212}, {309, 304, 216, 212}, {309, 304, 216, 212}};
    return tab;
}

std::string S_blackboard::mixPicture(int entry) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    if (std::string pile = foodPath(entry, "_pile"); files.isFileExist(pile)) return pile;
    if (entry / 100 == 3)
        if (std::string second = foodPath(entry, "_2"); files.isFileExist(second)) return second;
    return foodPath(entry, "");
}

// A picture 60 wide is shown at 0.6; from 75 upwards the lower limit of 0.5 holds.
double S_blackboard::foodScale(double width) { return std::max(0.5, 1 - width / 150); }

void S_blackboard::loadOther() {
    _tag = updateRecipesId();
    for (int k = 0; k < 2; ++k) {
        const double y = kLineY[k];
        for (auto [path, x] : {std::pair{"restaurant/dynamic/food/plus.png", 40.0},
                               std::pair{"restaurant/dynamic/food/equal.png", 104.0}}) {
            auto s = engine::Sprite::create(path);
            s->setPosition({x, y});
            _emptyNode->addChild(s);
        }
        loadReadyFood(k, y);
        loadMixFood(k, y);
    }
    // The board answers the festival's dressing like the layer.
    if (common::Tool::isChristmas()) addchristmasDecorate();
}

void S_blackboard::loadReadyFood(int line, double y) {
    const std::vector<int>& row = getFoodTab()[static_cast<std::size_t>(_tag - 1)];
    for (int j = 0; j < 2; ++j) {
        auto s = engine::Sprite::create(foodPath(row[static_cast<std::size_t>(2 * line + j)], ""));
        s->setPosition({kIngredientX[j], y});
        s->setScale(foodScale(s->getContentSize().width));
        _emptyNode->addChild(s);
    }
}

// Uses the same two entries as the line's ingredients, overlapped: the first stands at y + 3 with
// order 4, the second at y - 4 with order 3, so the first is in front.
void S_blackboard::loadMixFood(int line, double y) {
    const std::vector<int>& row = getFoodTab()[static_cast<std::size_t>(_tag - 1)];
    for (int j = 1; j <= 2; ++j) {
        auto s = engine::Sprite::create(mixPicture(row[static_cast<std::size_t>(2 * line + j - 1)]));
        s->setPosition({kMixX, y + 10 - 7 * j});
        s->setScale(foodScale(s->getContentSize().width));
        _emptyNode->addChild(s, 5 - j);
    }
}

void S_blackboard::loadParticle() {
    // The repeating action runs on the board itself, so its callback holds the board weakly and
    // does not keep it alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"fn",
                   [weak] {
                       auto self = weak.lock();
                       if (!self) return;
                       auto p = common::Tool::createParticle("dianzhuilz", self.get());
                       p->setPosition({23, 107});
                       p->setScale(0.6);
                   }},
                  {"delay", kSparklePeriod}})
        .at(this);
}

bool S_blackboard::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during a hop is still consumed, but starts neither sound nor movement. The 0.8 given
    // to slowAction2 outlasts the 0.45 hop.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    _emptyNode->runAction(engine::JumpBy::create(0.45, {0, 0}, 3, 1));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    common::ActionFn::slowAction2(*_emptyNode, std::nullopt, 0.8, [weak] {
        if (auto self = std::dynamic_pointer_cast<S_blackboard>(weak.lock())) self->_isTouch = false;
    });
    return true;
}

void S_blackboard::addchristmasDecorate() {
    auto s = engine::Sprite::create("christmas/select/decorate1.png");
    s->setRotation(-20);
    s->setPosition({107.9, 163.1});
    s->setScale(1.3);
    // Hangs on the board and not on the holder, so it stays still while the writing hops.
    addChild(s);
}

}  // namespace korvel_mall::restaurant
