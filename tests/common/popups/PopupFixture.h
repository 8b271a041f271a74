#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TestLocation.h"
#include "common/layers/ScreenButton.h"
#include "common/popups/BaseItem.h"
#include "common/popups/BasePopup.h"
#include "common/popups/BaseScrollview.h"
#include "common/popups/TabButton.h"
#include "zk/sound/SoundService.h"

// A test popup of two tab bars over the small test location. Every hook and handler
// writes a line to journal().
namespace popuptest {

inline std::vector<std::string>& journal() { return testloc::journal(); }

inline bool journalHas(const std::string& line) {
    return std::find(journal().begin(), journal().end(), line) != journal().end();
}

// How a test item ends a drag.
enum class DropForm { Copy, Point };

// A bar item as the mall's items use the base: it refuses touches while it or its popup
// cannot take them; it drops its copy in one of the two forms.
class TestItem : public common::BaseItem {
public:
    std::string TAG() const override { return "TestItem"; }
    int onTouchBegan(double x, double y, const engine::TouchEvent& t) override {
        if (!canTouchNow()) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
        return common::BaseItem::onTouchBegan(x, y, t);
    }
    void playClickSound() override { journal().push_back("pick " + std::to_string(_id)); }
    void showHighlight(bool on) override { highlighted = on; }
    std::string refusalSound() const override { return silentRefusal ? "" : common::BaseItem::refusalSound(); }
    // The point form: a copy released inside the popup's frame is handed over at its
    // position; elsewhere it falls silently. Then the bar's highlights are reset.
    void endedEven(double x, double y) override {
        if (form == DropForm::Copy) return common::BaseItem::endedEven(x, y);
        auto popup = _popup.lock();
        if (!_move || !popup) return;
        if (popup->_frame->getWorldBoundingBox().containsPoint({x, y})) dropAtEvent(_move->getPosition(), _offset);
        else fallDown();
        if (_move) {
            _move->removeFromParent();
            _move.reset();
        }
        callUpdateTouchItem();
    }
    DropForm form = DropForm::Copy;
    bool silentRefusal = false;
    bool highlighted = false;
};

// Bar 1: four cells, two in view (it scrolls), tap and drop-with-copy handler; bar 2: two
// cells, drop-at-a-point handler only. Tabs for both.
class TwoBarPopup : public common::BasePopup {
public:
    std::string TAG() const override { return "TwoBarPopup"; }
    void ctor(const nlohmann::json& params) override {
        common::BasePopup::ctor(params);
        journal().push_back("ctor");
    }
    void loadDisplay() override {
        common::BasePopup::loadDisplay();
        _frame->setContentSize({900, 500});
        journal().push_back("loadDisplay");
    }
    void onRender() override {
        common::BasePopup::onRender();
        journal().push_back("onRender");
        loadButton();
        bar1 = makeBar(1, 4, {100, 250}, DropForm::Copy);
        bar2 = makeBar(2, 2, {800, 250}, DropForm::Point);
        addTab("test/tab1.png", 1, {100, 450});
        addTab("test/tab2.png", 2, {250, 450});
        answerUiEvent(1, {.tap = [](int id) { journal().push_back("ui1 tap " + std::to_string(id)); },
                          .dropCopy =
                              [this](int id, engine::Node&) {
                                  journal().push_back("ui1 drop " + std::to_string(id));
                                  return takesDrops;
                              }});
        answerUiEvent(2, {.dropAt = [this](int id, const engine::Vec2& p, const engine::Vec2& offset) {
                              journal().push_back("ui2 at " + std::to_string(id));
                              droppedAt = p;
                              droppedOffset = offset;
                          }});
    }
    void onEnterTransitionFinish() override {
        common::BasePopup::onEnterTransitionFinish();
        journal().push_back("onEnterTransitionFinish");
        _canTouch = true;
    }
    void playPopupSnd(bool isEnd) override {
        common::BasePopup::playPopupSnd(isEnd);
        journal().push_back(isEnd ? "sound close" : "sound open");
    }
    void startEnter() override { journal().push_back("startEnter"); }
    void afterEnter() override { journal().push_back("afterEnter"); }
    void startQuit() override { journal().push_back("startQuit"); }
    void afterQuit() override { journal().push_back("afterQuit"); }
    int onTouchBegan(double x, double y, const engine::TouchEvent& t) override {
        if (ignoresOutsideTouches) return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
        return common::BasePopup::onTouchBegan(x, y, t);
    }
    bool answersUpdateTouchItem() const override { return true; }
    void updateTouchItem(int barId, std::optional<int> id) override {
        journal().push_back("update " + std::to_string(barId) + (id ? " " + std::to_string(*id) : ""));
        common::BasePopup::updateTouchItem(barId, id);
    }
    void onUiButton(int index) override {
        journal().push_back("tab " + std::to_string(index));
        common::BasePopup::onUiButton(index);
    }
    bool keptBetweenOpenings() const override { return kept; }

    TestItem* item(int barId, int id) const {
        auto* b = bar(barId);
        return b && id >= 1 && id <= static_cast<int>(b->_items.size())
                   ? static_cast<TestItem*>(b->_items[static_cast<std::size_t>(id - 1)].get())
                   : nullptr;
    }
    int closeButtons() const {
        return static_cast<int>(std::count_if(_frame->getChildren().begin(), _frame->getChildren().end(),
                                              [](const auto& c) { return c->typeName() == "ScreenButton"; }));
    }

    bool takesDrops = true;
    bool ignoresOutsideTouches = false;
    bool kept = false;
    engine::Vec2 droppedAt, droppedOffset;
    std::shared_ptr<common::BaseScrollview> bar1, bar2;

private:
    std::shared_ptr<common::BaseScrollview> makeBar(int barId, int cells, const engine::Vec2& at, DropForm form) {
        std::vector<std::shared_ptr<common::BaseItem>> items;
        for (int i = 1; i <= cells; ++i) {
            auto item = common::BaseItem::create<TestItem>(
                {{"image", "test/cell" + std::to_string(i) + ".png"}, {"id", i}, {"barId", barId}}, *this);
            item->form = form;
            items.push_back(item);
        }
        auto bar = common::BaseScrollview::create(
            {{"imgName", "test/bar.png"}, {"contentSize", {120, 240}}, {"showNum", 2}}, std::move(items));
        bar->setPosition(at);
        _frame->addChild(bar, 5);
        addBar(barId, bar);
        return bar;
    }
};

// The test location's layer, with a guide that counts its starts.
class PopupMain : public testloc::TestMain {
public:
    void selectGuide() override { journal().push_back("guide"); }
};

class PopupScene : public common::BaseScene {
public:
    PopupScene() : common::BaseScene("popuproom") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<PopupMain>();
        return common::BaseScene::createLayer(name);
    }
};

inline test::Harness::Opener opener() {
    testloc::registerTypes();
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != "popuproom") return nullptr;
        common::ZimoTool::instance().setTypeScope("test/testroom", "test");
        return zk::create<PopupScene>(params);
    };
}

// The test location entered, with the journal cleared; open() opens a test popup as an
// opener does (added to the main layer at z 50 with anchor (0, 0), then enter).
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        testloc::TestMain::table() = nlohmann::json::array();
        common::Tool::setDate(2024, 3, 5);
        h.enter("popuproom");
        journal().clear();
    }
    std::shared_ptr<TwoBarPopup> open(bool kept = false) {
        auto popup = zk::create<TwoBarPopup>({{"frameName", "test/frame.png"}});
        popup->kept = kept;
        popup->setAnchorPoint({0, 0});
        h.layer()->addChild(popup, 50);
        popup->enter();
        return popup;
    }

    test::Harness h{opener()};
};

// How many times an effect was started.
inline int effectPlays(const std::string& id) {
    const auto& ev = zk::sound().events();
    return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const zk::SoundEvent& e) {
        return e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Effect && e.id == id;
    }));
}

}  // namespace popuptest
