#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/records/Record.h"
#include "engine/math/Vec2.h"

namespace common {

class DynamicNode;
class StaticNode;

// The tissue that hangs under a tissue box, and the next one the box makes when it is
// pulled out. A lifted tissue that hung below the box's bottom edge (y < 0 in the box)
// was pulled; each tissue counts once, however often its pull is reported.
//
// makeTissue builds the next tissue from a record inside the box, files its record at
// once and slides it into place along the box's own path; the record follows the tissue
// when the slide ends. The slide is the tissue's placement (_placeNodeAction): a child who
// grabs the tissue mid-slide stops it.
class TissuePull {
public:
    static constexpr const char* kTissueCategory = "d_paper";

    // Whether a node lifted from the box is its hanging tissue.
    static bool isHangingTissue(const DynamicNode& node);
    // True the first time a tissue's pull is reported.
    bool notePull(DynamicNode& tissue);

    // Where the new tissue starts (unset: as its record builds it).
    struct Start {
        std::optional<double> z;
        std::optional<double> scale;
        std::optional<double> y;
    };
    // One stretch of the slide: a move to a point in the time, scaling with it when a
    // scale is given, eased "in" at the rate when one is given.
    struct Slide {
        double time = 0;
        engine::Vec2 to;
        std::optional<double> scale;
        std::optional<double> easeInRate;
    };
    // The new tissue, or nullptr when its type cannot be built (logged).
    static std::shared_ptr<DynamicNode> makeTissue(StaticNode& box, const RecordPtr& record, const Start& start,
                                                   const std::vector<Slide>& path);

    // The box's first tissue bobs up by 12 and settles (0.45 s), to draw the eye; one
    // still sliding out or bobbing already does not. The bob is tagged as the shared
    // little hop (ActionFn::kJumpTag), which a finger taking the tissue ends.
    static void nudge(StaticNode& box);

private:
    std::vector<std::weak_ptr<DynamicNode>> _drawn;
};

}  // namespace common
