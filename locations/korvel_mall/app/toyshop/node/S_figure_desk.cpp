/*
 * Gives the desk the category that Main uses as its figure parent id and passes a tap on to Main;
 * without a current Main the tap returns false.
 */
#include "locations/korvel_mall/app/toyshop/node/S_figure_desk.h"

#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"

namespace korvel_mall::toyshop {

void S_figure_desk::ctor(const nlohmann::json& params) {
    common::GenericStatic::ctor(params);
    _categoryName = Main::kFigureParentId;
}

bool S_figure_desk::onTouchBegan2(double, double, const engine::TouchEvent&) {
    Main* main = Main::current();
    if (!main) return false;
    main->loadFigurePopup(true);
    return true;
}

}  // namespace korvel_mall::toyshop
