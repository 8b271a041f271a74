#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/bases/BaseFurniture.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

// The DIY room's bed, in five models. One character lies on it, head on the pillow and
// body under the quilt; small items lie on the mattress; everything else goes to the
// floor, behind the bed when it was let go high over its back. Mirrored with the bed, its
// parts change sides. It holds characters, so it carries a table index.
//
// _status: 0 nobody lies on it, 1 a character does.
class S_bed : public common::BaseFurniture {
public:
    // The parts in order: pillow, quilt, bottom board, bottom part.
    static constexpr int kPartCount = 4;
    static constexpr double kPillowZ = 50;
    static constexpr double kQuiltZ = 100;
    static constexpr const char* kLieSound = "sfx26102046";
    // An item lies on the mattress between these heights (less a random 0 to 5 at the top).
    static constexpr double kMattressLow = 130;
    static constexpr double kMattressHigh = 200;

    struct Model {
        engine::Vec2 pillow;
        engine::Vec2 quilt;
        double boardX;
        engine::Vec2 bottom;
    };
    // Model 1 to 5; any other number is model 1.
    static const Model& model(int tag);

    std::string TAG() const override { return "S_bed"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    // Recounts whether a character lies on the bed.
    void updateSeatStatus();
    void updateFlipPos(bool flag) override;
    // Every part to the other side of the bed, its picture flipped to isFlip.
    void updatePartFlipPos(bool isFlip);

    void roleTouchBegan(common::DynamicNode& role) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    std::string _imgPre;
    std::array<std::shared_ptr<engine::Sprite>, kPartCount> _parts;
    std::shared_ptr<engine::Sprite> _pillow;

protected:
    void loadOther() override;

private:
    bool holdsRole() const;
};

}  // namespace korvel_diyroom
