#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/FloorBuilder.h"

namespace common {

class RoleNode;

// The main layer of a location made of floors stacked one above the other, of which one
// is shown at a time (the mall hub). A change of floor enters the scene again.
//
// - loadFloor makes the current floor's builder (makeFloorBuilder) and runs its
//   loadNodes; the other floors get empty holder nodes on the world root, (i - now) x
//   kFloorHeight units above the current floor, which a subclass fills with pictures
//   while the elevator runs; the builder's end screens are drawn beyond both ends.
// - Each floor has its own saved layout, and a festival twin has one more: the key is
//   "<sceneId>_<floor>", with "_christmas" while Christmas holds at the visit's start,
//   so that a twin's dressing is never carried into the rest of the year.
// - Characters stand on one floor: only those whose nowIndex is the current floor are
//   built, and saving one here writes the floor into its nowIndex.
class MultiFloorLayer : public BaseMainLayer {
public:
    static constexpr double kFloorHeight = 744;

    // One entry of _floors: the builder of the current floor, or the holder of another
    // floor's pictures.
    struct Floor {
        std::shared_ptr<FloorBuilder> builder;
        std::shared_ptr<engine::Node> holder;
    };

    std::string TAG() const override { return "MultiFloorLayer"; }

    void ctor(const nlohmann::json& params) override;
    void onExitTransitionStart() override;
    void loadUI() override;

    // The builder of a floor (nullptr: the floor has none).
    virtual std::unique_ptr<FloorBuilder> makeFloorBuilder(int floor) = 0;
    // The shipped table of a floor, the ordinary one or its Christmas twin.
    virtual std::vector<RecordPtr> floorTable(int floor, bool christmas) const = 0;
    // The pictures of the two end screens (left, right); none by default.
    virtual std::string bufferPicture(bool left) const { return ""; }

    void loadFloor();
    std::vector<RecordPtr> layoutTable() const override { return floorTable(_nowIndex, _christmasLayout); }
    std::string layoutKey() const override;
    static std::string floorLayoutKey(int sceneId, int floor, bool christmas);

    bool showsRole(const Record& role) const override;
    void stampRole(Record& role) const override;

    // The builder of the current floor, or nullptr.
    FloorBuilder* floorBuilder() const;
    // The holder of another floor's pictures, or nullptr.
    engine::Node* floorHolder(int floor) const;

    int _nowIndex = 1;
    int _minFloorNum = 1;
    int _maxFloorNum = 1;
    std::map<int, Floor> _floors;
    // The end screens' widths the current floor's builder asks for (0: none).
    double _left = 0;
    double _right = 0;
    // The end screens drawn (left, right), when their pictures exist.
    std::shared_ptr<engine::Node> _leftScreen;
    std::shared_ptr<engine::Node> _rightScreen;
    // The characters built on this floor.
    std::vector<std::weak_ptr<RoleNode>> _roles;
    // Whether this visit uses the Christmas twin's layout.
    bool _christmasLayout = false;
};

}  // namespace common
