#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_diyroom {

// The bean grinder's filter screen, an item. Ground beans show as powder on it
// (powderShow): its picture becomes the powder picture of its folder, and its status 2
// keeps the powder over visits.
class D_filterScreen : public common::GenericItem {
public:
    static constexpr int kPowder = 2;

    std::string TAG() const override { return "D_filterScreen"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void powderShow();

    std::string _imgPre;
    bool _powderShow = false;

private:
    std::string powderPicture() const { return _imgPre + "2.png"; }
};

}  // namespace korvel_diyroom
