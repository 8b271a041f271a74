/*
 * Keeps two latest answers and a log of calls in one shared object, which reset() overwrites in
 * place, so held references stay valid.
 */
#include "zk/services/Advert.h"

namespace zk {

Advert& Advert::instance() {
    static Advert service;
    return service;
}

void Advert::reset() { instance() = Advert(); }

void Advert::ignoreForDrag(const std::string& sceneName, bool ignore) {
    _ignoreForDrag = ignore;
    _calls.push_back({"ignoreForDrag", sceneName, ignore});
}

void Advert::quitAd(bool quit) {
    _quitAd = quit;
    _calls.push_back({"quitAd", "", quit});
}

}  // namespace zk
