#pragma once

#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"

namespace korvel_mall::supermarket {

// The supermarket's main layer (scene "supermarket", id 3): a 4368-unit strip with the
// shop's backdrop and, at Christmas, flags and garlands; its layout is built with
// ZimoTool::loadUIByConfig (and the characters that stand in it after), its floor
// polygon set last; at the end of the entry music 006, the welcome (not after a reset)
// and the door.
class Main : public common::BaseMainLayer {
public:
    static constexpr int kSceneId = 3;
    static constexpr double kStripWidth = 4368;
    static constexpr const char* kMusic = "006";

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;

    std::vector<common::RecordPtr> layoutTable() const override;

    void loadBgNode();
    void loadBg();
    void loadDecorate();
    void addchristmasDecorate() override;
    void loadBody();
    void loadPeopleUI();
    void setFloorEdgePos();

    static Main* current();
};

}  // namespace korvel_mall::supermarket
