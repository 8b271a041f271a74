#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall::gamingshop {

// The coin changer: a banknote dropped onto it is drawn in through its slot, the two
// bars of its display light one after the other, it shakes and pays out one coin for
// every 5 of the note's value into its tray. The coins are lasting coin items; at most
// 34 of those paid out in one visit stay in the scene.
class S_coinchanger : public common::StaticNode {
public:
    // A display bar: its fill, its indicator lamp and the fill's rest position.
    struct Bar {
        std::shared_ptr<engine::Sprite> fill;
        std::shared_ptr<engine::Sprite> _light;
        engine::Vec2 _initPos;
    };

    static constexpr engine::Size kSize{130, 160};
    static constexpr std::size_t kMaxCoins = 34;
    static constexpr double kTakeTime = 0.3;
    static constexpr double kSlideTime = 0.4;
    static constexpr double kBarTime = 0.4;
    static constexpr double kNoteHeight = 38;
    static constexpr const char* kFolder = "gamingshop/static/coin_changer/";
    static constexpr const char* kIntakeSound = "sfx26110010";
    static constexpr const char* kCoinsSound = "sfx26110011";
    static constexpr const char* kGuideSound = "sfx26101027";
    static constexpr const char* kGuideVoice = "v261051";

    std::string TAG() const override { return "S_coinchanger"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The changer's floor drop: scaled to its size in the world and put at its floor point.
    void placeFloor(common::DynamicNode& node, std::optional<engine::Vec2> pos = std::nullopt, bool behind = false);
    std::optional<double> guideAction(bool isFirst) override;

    void addPaperMoney(common::DynamicNode& note);
    void actionCashEnterEffect(Bar& bar);
    void progressRestore(Bar& bar);
    // Bar 2 fills, bar 1 empties, and the coins come out: value, or 2 to 4 coins when the
    // note carries none.
    void actionCashOutEffect(Bar& bar, std::optional<double> value);
    void startSpitCoin(std::optional<double> value);
    void spitCoinFeekBack();
    void createCoin();
    void removeCoin(common::DynamicNode& coin);
    // The number of coins a note pays.
    static int coinsFor(std::optional<double> value);

    std::deque<std::weak_ptr<engine::Node>> _coinList;
    bool _isOperating = false;
    std::shared_ptr<engine::Sprite> _light;
    Bar _progressBar1;
    Bar _progressBar2;
    std::shared_ptr<engine::ClippingNode> _clip;

private:
    void loadProgress();
    void loadTopBoard();
    void fillBar(Bar& bar, bool eased, bool thenEmpty);
};

}  // namespace korvel_mall::gamingshop
