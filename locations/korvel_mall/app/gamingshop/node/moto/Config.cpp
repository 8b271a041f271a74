/*
 * Keeps the road segments in one table, built on the first call and handed out by const reference,
 * so a caller that uses rows up needs its own copy.
 */
#include "locations/korvel_mall/app/gamingshop/node/moto/Config.h"

namespace korvel_mall::gamingshop::moto {

const std::vector<Config::Segment>& Config::map(int) {
    static const std::vector<Segment> kMap = {
        {{1, 0, 0}, {0, 1, 0}, {1, 0, 2}, {0, 0, 0}},
        {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {0, 0, 0}},
        {{0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 0, 2}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    return kMap;
}

}  // namespace korvel_mall::gamingshop::moto
