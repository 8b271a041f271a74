#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

// The treasure box in the mountain's cave (supplied with the host; this stand-in keeps what
// the mountain and its door ask of it). Built or placed inside the mountain it becomes the
// mountain's box; its light glows while the cave is open, and the box can be taken once it
// glows.
class D_box : public common::GenericItem {
public:
    static constexpr const char* kLightPicture = "park/dynamic/d_box/light.png";
    static constexpr double kLightTime = 0.3;
    static constexpr double kLightZ = 10;

    std::string TAG() const override { return "D_box"; }
    void onRender() override;
    void placeNode(engine::Node* parent, const common::PlaceParams& params) override;
    void openLight();
    void closeLight();
    // Becomes the box of the mountain it lies in.
    void registerWithMountain();

    bool _isShowEff = false;
    std::shared_ptr<engine::Sprite> _light;
};

}  // namespace korvel_mermaidpark
