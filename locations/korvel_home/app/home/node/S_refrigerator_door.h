#pragma once

#include <string>

#include "common/bases/S_baseDoor.h"

namespace korvel_home {

class S_refrigerator;

// One of the refrigerator's two hinged doors (its children). A tap opens or closes it:
// opening blows cold air and hides the stickers on the door, closing stops the cold air
// (whichever door closes) and shows them again. Stickers (photo items) can be put on the
// closed door; nothing else stays on it.
//
// Status 1 open, 2 closed, saved in the record's status. The record's position is the
// closed place and stays so while the door is open: the open place is derived from it.
class S_refrigerator_door : public common::S_baseDoor {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr engine::Vec2 kOpenOffset{-60, -30};
    static constexpr const char* kOpenSound = "sfx26103033";
    static constexpr const char* kCloseSound = "sfx26103034";
    static constexpr double kSquash = 0.95;
    static constexpr double kSquashTime = 0.1;
    static constexpr double kBackTime = 0.05;
    // Stickers are clamped into this part of the door.
    static constexpr double kStickerMinX = 3, kStickerMaxX = 200, kStickerMinY = 5, kStickerTopMargin = 20;
    static constexpr double kStickerDepth = 1;
    // After a sticker is put on, the door shows or hides its stickers by its status then.
    static constexpr double kStickerCheck = 0.2;

    std::string TAG() const override { return "S_refrigerator_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    void doorEvent() override;
    void openDoor();
    void closeDoor();
    void photoHide();
    void photoShow();

    static bool isSticker(const common::SceneObject& node) {
        return node._categoryName == "d_photo" || node._categoryName == "d_photo2";
    }
    S_refrigerator* refrigerator() const;
    engine::Vec2 openPlace() const { return _pos + kOpenOffset; }

    std::string _imgNamePre;
    engine::Vec2 _pos;
    bool _isDoorMove = false;

private:
    void showOpen();
};

}  // namespace korvel_home
