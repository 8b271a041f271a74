/*
 * Lists each rendered mermaid with the main layer and sets her look, stone or alive, from the
 * pond's count. That look is decided once in initData; later changes come through activationEvent
 * and petrifaction, which set the flag and the tint together.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_mermaid.h"

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_pond.h"

namespace korvel_mermaidpark {
namespace {
// Equal channels make the stone tint a neutral grey; full white is the untinted look.
constexpr engine::Color3 kStoneTint{150, 150, 150};
constexpr engine::Color3 kLiveTint{255, 255, 255};
}  // namespace

void D_mermaid::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_mermaid";
    _placeLock = common::Params::boolean(params, "placeLock", false);
}

void D_mermaid::onRender() {
    common::GenericItem::onRender();
    // Without a current main layer the mermaid simply isn't listed.
    if (Main* m = Main::current())
        m->_mermaidTab.push_back(std::static_pointer_cast<common::DynamicNode>(shared_from_this()));
}

// The pond registers only on entry; its count is known from its build on.
void D_mermaid::initData() {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto* pond = dynamic_cast<S_pond*>(o.get())) {
            // Only a count equal to kDreamCount brings her to life. The first pond found decides,
            // and with no pond built she keeps the look she has.
            if (pond->_mermaidNum == S_pond::kDreamCount) activationEvent();
            else petrifaction();
            return;
        }
}

void D_mermaid::flipXEvent(bool flag) {
    _isFlipX = flag;
    setFlippedX(flag);
    // The param is kept in step with _isFlipX, so the two agree after each turn.
    setParam("isFlipX", flag);
}

void D_mermaid::activationEvent() {
    _isStone = false;
    setColor(kLiveTint);
}

void D_mermaid::petrifaction() {
    _isStone = true;
    setColor(kStoneTint);
}

}  // namespace korvel_mermaidpark
