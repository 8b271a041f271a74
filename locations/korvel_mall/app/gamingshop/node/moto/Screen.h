#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/moto/Config.h"
#include "locations/korvel_mall/app/gamingshop/node/moto/Player.h"
#include "locations/korvel_mall/app/gamingshop/node/moto/ScoreBar.h"
#include "zk/core/Class.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::gamingshop {
class S_moto_machine;
}

namespace korvel_mall::gamingshop::moto {

// The racing game in the top of the racing machine: a road seen from behind a bike.
// Rows of road grow out of the horizon carrying boxes (one point each) and stones (a
// heart each); the machine steers the bike between three lanes. A race begins with a
// countdown and ends when the third heart is lost; the score then moves to the middle
// and the machine is told. Between races two titles show.
class Screen : public zk::Class<engine::Sprite> {
public:
    // A road block's obstacle.
    class Obstacle : public engine::Sprite {
    public:
        std::string typeName() const override { return "Obstacle"; }
        std::string _kind;
        bool isplaying = false;
    };
    using ObstaclePtr = std::shared_ptr<Obstacle>;

    static constexpr double kClipWidth = 420, kClipHeight = 270;
    static constexpr double kHorizonY = 30;
    static constexpr double kBlockWidth = 380, kBlockHeight = 100;
    static constexpr double kBlockStartScale = 0.1;
    static constexpr double kNewBlockScale = 0.25;
    static constexpr double kRemoveScale = 3;
    static constexpr double kSpeed = 1.04;
    static constexpr double kSlowSpeed = 1.02;
    static constexpr double kStepTime = 1.0 / 30;
    static constexpr double kStoneLockTime = 1.6;
    static constexpr double kCountdownGap = 0.6;
    // From ready to the race: the last countdown picture's appearance and its shake.
    static constexpr double kRaceDelay = 3 * kCountdownGap + 0.96;
    static constexpr double kGameOverWait = 2;
    static constexpr double kPlayerBoxFactor = 0.2;
    static constexpr int kHearts = 3;
    static constexpr const char* kFolder = "gamingshop/static/moto/";
    static constexpr const char* kCountdownSound = "sfx26110050";
    static constexpr const char* kRideSound = "sfx26110027";
    static constexpr const char* kBoxSound = "sfx26110030";
    static constexpr const char* kStoneSound = "sfx26110031";
    static constexpr const char* kOverSound = "sfx26110016";

    static std::shared_ptr<Screen> create(const std::string& imgName, const std::shared_ptr<S_moto_machine>& machine);
    std::string TAG() const override { return "Screen"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    // --- a race ---
    void ready();
    void start();
    void gameInit();
    // One step of the race loop: the block step, then the collision test.
    void step();
    void blockStep();
    void detectStep();
    void newBlock();
    void boxEvent(Obstacle& box);
    void stoneEvent(Obstacle& stone);
    void gameOver();
    bool isRacing() const { return _gameAct != nullptr; }

    void loadTitles();

    std::string _imgName;
    std::weak_ptr<S_moto_machine> _machine;
    std::vector<std::shared_ptr<engine::Node>> _block;
    int _blockCount = 0;
    double _scaleSpeed = kSpeed;
    std::vector<ObstaclePtr> _detectNode;
    std::optional<std::vector<Config::Row>> _mapInfo;
    int _heartNum = kHearts;
    std::vector<std::shared_ptr<engine::Sprite>> _heart;
    std::vector<std::shared_ptr<engine::Sprite>> _emptyHeart;
    std::shared_ptr<Player> _player;
    std::shared_ptr<ScoreBar> _scoreBar;
    engine::ActionPtr _gameAct;
    bool _stoneLock = false;
    zk::SoundHandle _motoDiveSound = zk::kEmptySoundHandle;
    std::shared_ptr<engine::ClippingNode> _mclip;
    std::shared_ptr<engine::Sprite> _bg;
    std::vector<std::shared_ptr<engine::Sprite>> _titles;

private:
    double soundX() const;
    void placeSound(zk::SoundHandle h) const;
    void showPlusOne();
    void loseHeart();
};

}  // namespace korvel_mall::gamingshop::moto
