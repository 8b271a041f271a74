#include "locations/korvel_garage/app/garage/node/D_vehicle.h"

#include <cctype>

#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"

namespace korvel_garage {

void D_vehicle::ctor(const nlohmann::json& params) {
    common::DynamicNode::ctor(params);
    const std::string type = typeName();
    const std::string prefix = kPrefix;
    _carType = type.rfind(prefix, 0) == 0 ? type.substr(prefix.size()) : type;
    for (char& c : _carType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _categoryName = kCategory;
    _sizeX = common::Params::number(params, "sizeX", 1);
    _parkAreaId = common::Params::integer(params, "parkAreaId", 0);
    _canPlaceRole = true;
}

void D_vehicle::loadDisplay() {
    if (_imgName.empty()) _imgName = "garage/dynamic/vehicle/" + _carType + "/body.png";
    common::DynamicNode::loadDisplay();
    if (_sizeX < 0) setScaleX(-getScaleX());
    if (Main* m = Main::current())
        m->addCar(std::static_pointer_cast<D_vehicle>(shared_from_this()));
}

void D_vehicle::onDestructor() {
    if (Main* m = Main::current()) m->removeCar(this);
    common::DynamicNode::onDestructor();
}

}  // namespace korvel_garage
