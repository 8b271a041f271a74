#pragma once

#include <array>
#include <vector>

namespace korvel_mall::gamingshop::moto {

// The racing game's obstacle map. A segment is four rows; a row holds one cell per lane
// (left, middle, right): 0 nothing, 1 a box, 2 a stone. Rows are used from a segment's
// last to its first, so row 4 comes out of the horizon first.
class Config {
public:
    enum Cell { kEmpty = 0, kBox = 1, kStone = 2 };
    using Row = std::array<int, 3>;
    using Segment = std::vector<Row>;

    // The segments of a difficulty (only difficulty 1 exists; any other gives it too).
    static const std::vector<Segment>& map(int difficulty = 1);
};

}  // namespace korvel_mall::gamingshop::moto
