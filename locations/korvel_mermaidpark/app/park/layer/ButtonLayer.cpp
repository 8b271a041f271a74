#include "locations/korvel_mermaidpark/app/park/layer/ButtonLayer.h"

#include "zk/store/Store.h"

namespace korvel_mermaidpark {

void Button::onRefreshButton() {
    zk::ST().setCommon(true);
    zk::ST().setNumber(kMountainKey, 1);
    zk::ST().setCommon(false);
    common::BaseButtonLayer::onRefreshButton();
}

}  // namespace korvel_mermaidpark
