#pragma once

#include <string>

#include "common/bases/BaseFurniture.h"

namespace korvel_diyroom {

// A table of the item bar, plain furniture that refuses items let go on it. Furniture
// that may stand on other pieces (_detectStaticNode, such as a television) and is let go
// with the middle of its bottom over the table's top half stands on the top there: it
// becomes the table's, goes with it, and its record is filed under the table's.
class S_table : public common::BaseFurniture {
public:
    std::string TAG() const override { return "S_table"; }
    void ctor(const nlohmann::json& params) override;

    using common::BaseFurniture::staticJudgeNode;
    // Offered a piece of furniture let go over it: true when it stands on the top now.
    bool staticJudgeNode(common::BaseFurniture& piece);

    // Whether furniture may be stood on it.
    bool _canPlaceStaticNode = true;
};

}  // namespace korvel_diyroom
