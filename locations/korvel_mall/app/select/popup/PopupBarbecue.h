#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/popups/BasePopup.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall {

class BarbecueStick;
class S_barbecue_booth;
class ScrollViewBarbecue;

// The barbecue booth's popup: a grill pan with hot oil and three skewers. Foods come
// from a bar that slides in from the right, sauces and chilli from one on the left.
// When it closes, each skewer holding food is photographed and comes into the hub as a
// skewer item that drops out of the booth.
class PopupBarbecue : public common::BasePopup {
public:
    static constexpr const char* kFrame = "select/4/static/machine/popup/frame.png";
    static constexpr double kStickSize = 1.4;
    static constexpr double kStickZ = 50;
    static constexpr double kBarZ = 50;
    static constexpr double kFoodBarDelay = 0.2;
    static constexpr double kSizzleInterval = 1;
    static constexpr double kSizzleStep = 0.25;
    static constexpr int kFullFoods = 9;
    static constexpr const char* kPanSound = "sfx26109023";
    static constexpr const char* kFirstFoodSound = "sfx26109024";
    static constexpr const char* kFifthFoodSound = "sfx26109025";
    static constexpr const char* kSeasonBarSound = "sfx26109016";
    static constexpr const char* kFoodBarSound = "sfx26109017";
    // The skewer's pose in its picture.
    static constexpr double kPhotoZ = 100;
    static constexpr double kPhotoScale = 0.45;
    static constexpr double kPhotoRotation = -90;
    static constexpr double kPhotoLeft = 3;
    static constexpr double kPhotoRight = 4;
    static constexpr double kItemDelay = 1.0 / 60;
    static constexpr int kSkewerZ = 100;
    static constexpr engine::Vec2 kSkewerPoint{1715, 320};

    std::string TAG() const override { return "PopupBarbecue"; }
    void onRender() override;
    void onEnterTransitionFinish() override;
    void startEnter() override;
    void afterEnter() override;
    void startQuit() override;
    void afterQuit() override;
    bool ownsSnapshot() const override { return true; }
    // A touch on the popup that no control takes does nothing.
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;

    // A food has settled on a skewer.
    void recordAddFood();
    // The picture of a skewer: its file, or nothing when it could not be written.
    std::optional<std::string> photograph(BarbecueStick& stick);
    std::optional<std::string> photoBarbecue(const std::vector<engine::Node*>& nodeSet, BarbecueStick& stick);
    // The skewer item showing the picture, hidden, in the booth's lists.
    void loadBarbecue(const std::string& imgName);

    std::vector<std::shared_ptr<BarbecueStick>> _stickList;
    int _currentFoodNum = 0;
    std::vector<zk::SoundHandle> _panSoundList;
    std::vector<int> _photoIdList;
    std::vector<std::weak_ptr<engine::Node>> _photoIngoreList;
    std::shared_ptr<engine::Sprite> _oil;
    std::map<int, std::vector<std::weak_ptr<engine::Sprite>>> _seasonList;
    bool _isBake = true;
    std::shared_ptr<ScrollViewBarbecue> _foodBar;
    std::shared_ptr<ScrollViewBarbecue> _seasonBar;

private:
    void loadSticks();
    void loadBars();
    void sizzle();
    static std::shared_ptr<S_barbecue_booth> booth();
};

}  // namespace korvel_mall
