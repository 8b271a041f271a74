/*
 * Seats standing characters, lays items on the cushions and keeps the table of taken seats in the
 * record. _seatConfig holds the names that are saved, _seats the matching live characters; ctor
 * reads the first and initData rebuilds the second from the restored children. staticJudgeNode
 * decides each drop with the numbers from rules() and the virtual seat methods, so a derived sofa
 * changes the outcome without repeating the logic.
 */
#include "locations/korvel_home/app/home/node/S_sofa.h"

#include <charconv>

#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace korvel_home {
namespace {
constexpr engine::Vec2 kSeats[] = {{98.3, 77.4}, {197.7, 77.9}, {302.8, 75.6}};
// A node dropped outside the window this far left falls behind the sofa.
constexpr double kBehindLeftOf = 20;
// A node lower than this that the sofa does not take falls to the floor beneath it.
constexpr double kLowNode = 50;

// With these limits an item 40 wide is held between x 54 and 330, its bottom between 55 and 75
// less the jitter.
const S_sofa::Rules kRules{"s_sofa", "home/static/sofa/2.png", -70, 200, 35, 34, 350, 55, 75};
}  // namespace

const S_sofa::Rules& S_sofa::rules() const { return kRules; }

void S_sofa::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = rules().category;
    _imgName = rules().picture;
    _canPlaceRole = true;
    readSeatConfig(params);
}

void S_sofa::readSeatConfig(const nlohmann::json& params) {
    auto it = params.find("seatConfig");
    if (it == params.end()) return;
    if (!it->is_object()) {
        engine::Log::warning(_typeName + ": seatConfig is not a table of seats; every seat starts free");
        return;
    }
    for (const auto& [key, value] : it->items()) {
        int index = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must be a number: "2x" parses as 2 but stops before the end and is
        // rejected, as is a number beyond seatCount().
        const bool goodKey = ec == std::errc() && end == key.data() + key.size() && index >= 1 && index <= seatCount();
        if (!goodKey || !value.is_string() || value.get<std::string>().empty()) {
            engine::Log::warning(_typeName + ": seatConfig entry \"" + key + "\" is not a seat with a name; it is left out");
            continue;
        }
        _seatConfig[index] = value.get<std::string>();
    }
}

void S_sofa::writeSeatConfig() {
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [index, name] : _seatConfig) table[std::to_string(index)] = name;
    setParam("seatConfig", std::move(table));
}

// Links each restored character to the lowest seat that bears its name. A name without a matching
// child gets no entry in _seats, and the next updateSeatStatus frees that seat.
void S_sofa::initData() {
    for (const auto& child : getChildren()) {
        auto role = std::dynamic_pointer_cast<common::RoleNode>(child);
        if (!role || !role->isRole()) continue;
        for (const auto& [index, name] : _seatConfig)
            if (name == role->_name) {
                _seats[index] = role;
                break;
            }
    }
}

void S_sofa::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    writeSeatConfig();
}

int S_sofa::seatAt(double x) const {
    const double third = getContentSize().width / 3;
    if (x < third) return 1;
    if (x > third && x < 2 * third) return 2;
    if (x >= 2 * third) return 3;
    return 0;
}

// Seats count from 1 and the array from 0; the index is not checked, so it must be 1 to 3.
engine::Vec2 S_sofa::seatPoint(int index) const { return kSeats[index - 1]; }

void S_sofa::setSeatConfig(int index, common::RoleNode& role) {
    _seats[index] = std::static_pointer_cast<common::RoleNode>(role.shared_from_this());
    _seatConfig[index] = role._name;
    writeSeatConfig();
}

void S_sofa::updateSeatStatus() {
    bool freed = false;
    for (auto it = _seatConfig.begin(); it != _seatConfig.end();) {
        // The count test keeps operator[] from adding an empty entry for a seat that was never
        // linked. The pointer is weak, so a character that no longer exists also yields null and
        // frees its seat.
        auto seated = _seats.count(it->first) ? _seats[it->first].lock() : nullptr;
        if (seated && seated->getParent() == this) {
            ++it;
            continue;
        }
        _seats.erase(it->first);
        it = _seatConfig.erase(it);
        freed = true;
    }
    if (freed) writeSeatConfig();
}

bool S_sofa::staticJudgeNode(common::DynamicNode& node, bool) {
    const Rules& r = rules();
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    engine::Vec2 pos = box.bottom;
    bool behind = false;
    const bool inWindow = pos.x > 0 && pos.x < getContentSize().width && pos.y > r.windowMinY && pos.y < r.windowMaxY;
    if (inWindow && getChildrenCount() < kMaxChildren) {
        auto* role = node.isRole() ? dynamic_cast<common::RoleNode*>(&node) : nullptr;
        if (role && role->_status == 1) {
            // Has to come before the lookup in _seatConfig, or a seat whose character has left
            // would still count as taken.
            updateSeatStatus();
            const int seat = seatAt(pos.x);
            if (seat != 0 && !_seatConfig.count(seat)) {
                // The seat is booked before the role becomes a child of the sofa. An
                // updateSeatStatus between the two steps could free it again, since it checks the
                // parent.
                setSeatConfig(seat, *role);
                common::PlaceParams params;
                params.pos = seatPoint(seat);
                params.pos->y -= role->sitAction();
                params.z = kRoleDepth;
                role->placeNode(this, params);
                return true;
            }
        } else if (node.isItem() && pos.y > r.itemAbove) {
            // The jitter lowers only the upper limit, from 75 to as little as 70 on the large
            // sofa. An item dropped at y 60 therefore stays at 60, while high drops come to rest
            // at varying heights.
            const double jitter = engine::Random::instance().integer(0, kItemJitter);
            common::Tool::limitNodePos(pos, r.itemMinX + box.width / 2, r.itemMaxX - box.width / 2, r.itemMinY,
                                       r.itemMaxY - jitter);
            placeBottomAt(node, pos);
            return true;
        }
    } else if (pos.x < kBehindLeftOf) {
        // Also reached by a drop inside the window when the sofa is full. A character that finds
        // its seat taken does not come here and keeps behind = false.
        behind = true;
    }
    return notTaken(node, box, behind);
}

bool S_sofa::notTaken(common::DynamicNode& node, const common::DropBox& box, bool behind) {
    // A wall ticket may still hang on the wall behind.
    if (node._categoryName == "d_wallticket") return false;
    // Either reason is enough: a node 30 high passes true even when it was dropped right of
    // kBehindLeftOf.
    placeFloor(node, 0, behind || box.height < kLowNode);
    return true;
}

void S_sofa::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    // Standing again; the seat is freed when the next character asks for it.
    role->recovery();
}

}  // namespace korvel_home
