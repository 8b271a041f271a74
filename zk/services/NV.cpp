/*
 * Records script errors and banner calls in one shared object; a repeated show or hide is logged
 * again though the flag stays the same.
 */
#include "zk/services/NV.h"

namespace zk {

NV& NV::instance() {
    static NV bridge;
    return bridge;
}

void NV::reset() { instance() = NV(); }

void NV::onScriptError(const std::string& text) { _scriptErrors.push_back(text); }

void NV::showBanner() {
    _bannerShown = true;
    _bannerCalls.emplace_back("show");
}

void NV::hideBanner() {
    _bannerShown = false;
    _bannerCalls.emplace_back("hide");
}

}  // namespace zk
