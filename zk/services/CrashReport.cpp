/*
 * Appends reports to one shared list, even while isAvailable() is false: checking that is the
 * caller's part.
 */
#include "zk/services/CrashReport.h"

namespace zk {

CrashReport& CrashReport::instance() {
    static CrashReport service;
    return service;
}

void CrashReport::reset() { instance() = CrashReport(); }

void CrashReport::reportCrash(const std::string& tagText, const std::string& trace) {
    _reports.push_back({tagText, trace});
}

}  // namespace zk
