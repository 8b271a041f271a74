#include "zk/services/Analytics.h"

#include "engine/Director.h"

namespace zk {

// Never destroyed: a location still running when the process ends ends its page through
// it while the scene is torn down, whatever the order in which the process's statics go.
Analytics& Analytics::instance() {
    static Analytics* service = new Analytics;
    return *service;
}

void Analytics::reset() { instance() = Analytics(); }

void Analytics::beginPage(const std::string& name) { record(Kind::PageBegin, name, nullptr); }

void Analytics::endPage(const std::string& name) { record(Kind::PageEnd, name, nullptr); }

void Analytics::event(const std::string& name, const nlohmann::json& detail) { record(Kind::Event, name, detail); }

std::vector<std::string> Analytics::names(Kind kind) const {
    std::vector<std::string> out;
    for (const Entry& e : _entries)
        if (e.kind == kind) out.push_back(e.name);
    return out;
}

void Analytics::record(Kind kind, const std::string& name, const nlohmann::json& detail) {
    _entries.push_back({kind, name, detail, engine::Director::instance().getTime()});
}

}  // namespace zk
