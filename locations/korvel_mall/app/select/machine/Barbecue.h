#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zk/core/ZSprite.h"

namespace korvel_mall {

class BarbecueStick;
class PopupBarbecue;

// A food of the barbecue popup: dragged out of the food bar, it slides onto a skewer,
// sizzles with oil bubbling round it, browns through its frames and takes two layers of
// sauce.
//
// Params: imgName (frame 1), id (1 to 8), moveImagePre (the frames' prefix), imgNum (its
// frames). The popup is given with setPopup.
class Barbecue : public zk::ZSprite {
public:
    static constexpr const char* kFoodPrefix = "select/4/static/machine/popup/food/";
    static constexpr int kFoods = 8;
    // Attaching: the climb to the skewer's top and the slide down, each.
    static constexpr double kSlideTime = 0.35;
    static constexpr double kFirstPlaceY = 70;
    static constexpr double kPlaceSpacing = 56;
    static constexpr const char* kSlideSound = "sfx26109018";
    // Sizzling: a tiny hop in place, kSizzleJumps times.
    static constexpr int kSizzleJumps = 68;
    static constexpr double kSizzleJumpTime = 0.25;
    static constexpr double kSizzleJumpHeight = 0.06;
    static constexpr double kParticleZ = 60;
    static constexpr double kParticleScale = 0.7;
    // Browning: each step fades the next frame in over the food.
    static constexpr double kBrownOverlayZ = 50;
    static constexpr double kBrownFirstFade = 1;
    static constexpr int kBrownFirstOpacity = 60;
    // Oil: seconds a frame at first, the least, and what each loop of the top oil takes off.
    static constexpr double kOilSpeed = 0.09;
    static constexpr double kOilSpeedMin = 0.04;
    static constexpr double kOilSpeedStep = 0.0025;
    static constexpr int kOilFrames = 4;
    static constexpr double kOilFadeIn = 3;
    // Sauce layers.
    static constexpr double kJamZ = 100;
    static constexpr int kJamStep = 32;
    static constexpr int kJamCeiling = 140;  // a raise that would reach this is ignored
    static constexpr int kTemporaryJamLimit = 32;

    std::string TAG() const override { return "Barbecue"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void setPopup(PopupBarbecue& popup);

    // The table of foods: frames, judge points (food units), oil folder and offset.
    static int frameCount(int id);
    static const std::vector<engine::Vec2>& judgePoint(int id);
    static std::string oilFolder(int id);
    static engine::Vec2 oilOffset(int id);
    // How long one browning step of a food of n frames lasts.
    static double brownStepSeconds(int n) { return kBrownFirstFade + 17.0 / n; }

    // Sends the food to the skewer: it becomes the skewer's next food, slides on, then
    // sizzles, browns and bubbles.
    void addMoveNodeToStick(BarbecueStick& stick);
    // One more coat of sauce layer 1 or 2.
    void addJam(int layer);
    // A passing smear of the layer towards the middle from point (food units), while the
    // layer is still thin.
    void addTemporaryJam(int layer, const engine::Vec2& point);
    // Frame 1 to 4 of the oil now shown.
    int oilFrame() const { return _oilFrame; }

    struct Jam {
        std::shared_ptr<engine::Sprite> node;
        int _opacity = 0;
    };

    std::weak_ptr<PopupBarbecue> _popup;
    std::string _moveImagePre = kFoodPrefix;
    int _id = 1;
    int _imgNum = 1;
    int _currentIndex = 1;
    bool _finish = false;
    // Per bottle id, the splats on the food.
    std::map<int, std::vector<std::weak_ptr<engine::Sprite>>> _seasonList;
    std::array<Jam, 2> _jamList;
    double _oilSpeed = kOilSpeed;
    std::optional<std::vector<engine::Vec2>> _judgePos;
    engine::Vec2 _endPos;
    bool _addSuccess = false;
    std::shared_ptr<engine::Sprite> _oilTop;
    std::shared_ptr<engine::Sprite> _oilBottom;

private:
    void settled(BarbecueStick& stick);
    void bakeStep();
    void startOil();
    void oilStep();
    std::string framePicture(int frame) const;
    std::string oilPicture(const std::string& layer, int frame) const;
    int _oilFrame = 1;
};

}  // namespace korvel_mall
