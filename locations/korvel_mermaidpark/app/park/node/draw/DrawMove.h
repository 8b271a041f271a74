#pragma once

#include <string>

#include "zk/core/ZSprite.h"

namespace korvel_mermaidpark {

// A sticker dragged out of bar 2 or 3 of the drawing popup: its picture follows the
// finger; let go over the canvas it is stamped there and removed.
class DrawMove : public zk::ZSprite {
public:
    std::string TAG() const override { return "DrawMove"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void remove();

    // "park/static/popup/draw/<barId>/<id>.png".
    static std::string picture(int barId, int id);

    int _barId = 2;
    int _id = 1;
    std::string _imagePath;
};

}  // namespace korvel_mermaidpark
