#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/bases/S_baseDoor.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

class S_refrigerator;

// A door of a DIY room refrigerator (its child): a tap swings it open or shut between its
// model's open and closed places. Opening hides the temperature panel (upper door only)
// and starts the refrigerator's cold air; closing shows the panel, stops the cold air and
// squashes the door a little. Every drop on the door is the refrigerator's.
//
// Status 1 open, 2 closed, saved in the record's status; the door is built as it was
// left. While the refrigerator is mirrored the door stands at the mirrored place of its
// place (the furniture's mirror: x becomes the refrigerator's width less the far edge).
class S_refrigerator_door : public common::S_baseDoor {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kOpenSound = "sfx26103033";
    static constexpr const char* kCloseSound = "sfx26103034";
    static constexpr const char* kPanel = "diyroom/static/s_refrigerator/temp.png";
    static constexpr double kSquash = 0.92, kSquashTime = 0.1, kBackTime = 0.05;

    struct Places {
        engine::Vec2 open, close;
    };
    // The door's places in a refrigerator of the model, if the model has that door.
    static std::optional<Places> places(int model, int door);
    // Where door 1 carries the temperature panel.
    static engine::Vec2 panelPlace(int model);

    std::string TAG() const override { return "S_refrigerator_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void doorEvent() override { doorEvent(false); }
    // Toggles the door, or with noSnd shows its present status again without its sound.
    void doorEvent(bool noSnd);
    void openDoor(bool noSnd = false);
    void closeDoor(bool noSnd = false);
    // Mirrors the panel across the door, or puts it back.
    void setTemp(bool isFlip);
    S_refrigerator* refrigerator() const;
    // Ends a running swing or squash at once, at the door's rest scale.
    void settle();

    int _parentTag = 1;
    std::string _imgPre;
    Places _doorInfo{};
    bool _hasPlaces = false;
    bool _isDouble = false;
    std::shared_ptr<engine::Sprite> _temp;
    engine::Vec2 _startPos;
    bool _isDoorMove = false;

protected:
    void loadOther() override;

private:
    std::string picture() const;
    double restScale() const;
    // The place to stand at: p, or its mirror while the refrigerator is mirrored.
    engine::Vec2 placeOf(engine::Vec2 p) const;
};

}  // namespace korvel_diyroom
