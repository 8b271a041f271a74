#pragma once

#include <functional>

namespace common {

class DynamicNode;
class StaticNode;

// The steps by which a bin swallows an item, shared by the bins built on S_baseDustbin
// and by bins that are furniture of a decoration room.
class Swallow {
public:
    // How an item jumps into the bin.
    struct JumpIn {
        double z = 1000;          // its depth in the bin while it falls
        double insideY = 50;      // where it lands, at the bin's middle
        double offsetX = 0;       // and this far right of the middle
        double time = 0.3;
        double hop = 80;
        double shrink = 0.5;      // of its scale in the bin
        double behindAfter = 0.2; // then it goes to depth 1, behind the bin's front
    };

    // The first step: the item loses its saved record, and so does everything it holds,
    // so it is gone for good even when the location is left while it is still falling;
    // it can no longer be touched or take drops.
    static void takeIn(DynamicNode& node);
    // The fall: the item, anchored at its bottom centre where it stands, moves into the
    // bin at how.z with `scale`; it jumps to (bin width / 2 + how.offsetX, how.insideY)
    // with one hop while shrinking, goes behind the front after how.behindAfter s, and at
    // the end `landed` runs with bin and item, when both still exist.
    static void jumpIn(StaticNode& bin, DynamicNode& node, double scale, const JumpIn& how,
                       std::function<void(StaticNode& bin, DynamicNode& item)> landed);
};

}  // namespace common
