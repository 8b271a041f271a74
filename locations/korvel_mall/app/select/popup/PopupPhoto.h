#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/popups/BasePopup.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

class S_photo_machine;
class StageSprite;

// The photo booth's popup: a small stage on which the child composes a picture of up to
// three character portraits in three slots, one of six frames and up to thirty stickers of
// ten kinds, each chosen from a tab bar. The characters standing in the booth are on the
// stage when it opens. The shot key takes the picture with a focus mark, a white flash and
// a random colour filter; the picture becomes a snapshot file and a photo item that waits
// in the booth's slot until the popup closes. Made anew at every opening: nothing of the
// composition survives it.
class PopupPhoto : public common::BasePopup {
public:
    static constexpr const char* kFolder = "select/3/static/machine/popup/";
    static constexpr int kPortraits = 14;
    static constexpr int kFrames = 6;
    static constexpr int kStickerKinds = 10;
    static constexpr int kMaxStickers = 30;
    static constexpr int kBarCells[3] = {kPortraits, kFrames, kStickerKinds};
    static constexpr const char* kTabSounds[3] = {"sfx26107009", "sfx26107010", "sfx26107011"};
    // Frame units.
    static constexpr engine::Vec2 kBarPoint{557.7, 363};
    static constexpr engine::Vec2 kTabPoints[3] = {{624, 454}, {624, 363}, {624, 272}};
    static constexpr engine::Vec2 kShotPoint{264, 222};
    static constexpr engine::Vec2 kBackdropPoint{270, 366.5};
    // Stage units: the slots, their depths and their portrait scales.
    static constexpr engine::Vec2 kSlots[3] = {{270, 114}, {143, 114}, {396, 114}};
    static constexpr int kSlotZ[3] = {4, 3, 2};
    static constexpr double kSlotScale[3] = {1.55, 1.25, 1.25};
    static constexpr double kStickerScale = 1.2;
    // The picture: the stage's scale while it is taken, and the rectangle of its units.
    static constexpr double kShotScale = 0.3696;
    static constexpr double kShotRect[4] = {26, 144, 484, 409};
    static inline const engine::Size kFlashSize{431, 312};
    static constexpr double kGuideAfter = 15;
    static constexpr double kFilterFor = 1.0 / 30;
    static constexpr double kCloseAfter = 0.2;
    static constexpr const char* kGuideParticle = "huanraoyindaolz";
    static constexpr const char* kChangeParticle = "qiehuanrenwulz";
    static constexpr const char* kStickParticle = "tiezhilz";

    // --- the rules, also for tests ---
    // The portrait of a character of the booth by its name and kind, or none.
    static std::optional<int> portraitFor(const std::string& name, const std::string& kind);
    // A portrait's laughing voices: the first one and how many there are.
    static int firstVoice(int portrait);
    static int laughingVoices(int portrait);
    static bool hasClosedMouth(int portrait);
    // The number after "sfx261070" of the voice a portrait says with the expression;
    // random(a, b) gives a whole number from a to b.
    static int voiceFor(int portrait, int expression, const std::function<int(int, int)>& random);
    // The slot a point of the backdrop's units calls for, by the third of its width.
    static int slotOfThird(double x, double width);

    std::string TAG() const override { return "PopupPhoto"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void startQuit() override;
    void afterQuit() override;
    bool ownsSnapshot() const override { return true; }
    // A touch that no control took: outside the frame it closes the popup, inside the
    // frame it does nothing.
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    // The close button and the back key: the popup locks at once and closes 0.2 s later.
    void onCloseButton() override;
    void playPopupSnd(bool isEnd) override;
    bool answersUpdateTouchItem() const override { return true; }
    void updateTouchItem(int barId, std::optional<int> id = std::nullopt) override;
    void onUiButton(int index) override;

    // --- the bars' handlers ---
    void ui1Event(int id, std::optional<engine::Vec2> point = std::nullopt);
    void ui2Event(int id);
    void ui3Event(int id, const engine::Vec2& point, const engine::Vec2& offset);
    int getRolePosId(int id, std::optional<engine::Vec2> point);
    bool insideBackdrop(const engine::Vec2& screenPoint) const;

    // --- the shot ---
    void touchShot();
    void photograph();
    void loadPhoto();

    std::shared_ptr<engine::ClippingNode> _mclip;
    std::shared_ptr<engine::Sprite> _backdrop;
    std::array<std::shared_ptr<StageSprite>, 3> _roles;
    int _rolePosId = 0;
    std::shared_ptr<StageSprite> _photoframe;
    std::array<std::shared_ptr<StageSprite>, kMaxStickers> _stickers;
    int _stickerNum = 0;
    std::array<int, kStickerKinds> _stickersCnt{};
    std::shared_ptr<engine::Sprite> _shotKey;
    std::shared_ptr<engine::Node> _guide;
    std::shared_ptr<engine::Node> _flash;
    std::shared_ptr<engine::Node> _filter;
    // The number of the last picture taken in this opening, none before the first.
    std::optional<int> _lastPicture;

private:
    S_photo_machine* booth() const;
    void loadBars();
    void loadShotKey();
    void loadStage();
    void loadBoothPortraits();
    void pulseShotKey();
    // Locks every control: the stage, the tabs and the bars.
    void lockControls();
    // A picture taken whose photo is not made yet becomes its photo now: closing in the
    // middle of a shot, when the popup's steps stop, loses nothing.
    void keepTakenPicture();
    void startGuide();
    void sayPortrait(StageSprite& portrait);
    void hopPortrait(StageSprite& portrait);
    void settleSticker(StageSprite& sticker);
    int touchPortrait(StageSprite& portrait, double x, double y);
    int touchSticker(StageSprite& sticker, double x, double y);
    void moveSticker(StageSprite& sticker, double x, double y);
    void releaseSticker(StageSprite& sticker, double x, double y);
    std::string picture(const std::string& name) const { return std::string(kFolder) + name; }
};

}  // namespace korvel_mall
