#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/bases/ToiletFlush.h"
#include "common/objects/StaticNode.h"

namespace common {

class RoleNode;

// A toilet seat that one standing character sits on. The drop rule gives the free seat
// to a standing character, asking the piece's judgeRoleNode(node, pos) where (in the
// seat's units, the point under the middle of the character's bottom edge) and at what
// size it sits; the seat stays taken (_canTouch false) until the piece frees it, usually
// when the sitter is picked up, or the sitter is gone. A seat restored holding a seated
// character is taken. Everything else is refused with false. The flush (pumping) is the
// shared ToiletFlush with the seat's water frames; feedback() squashes the seat. A
// location registers its seat on its main layer.
class S_baseClosestool : public StaticNode {
public:
    static constexpr const char* kFlushSound = ToiletFlush::kSound;
    static constexpr const char* kFlushFrames = "common/closestool/wanter_frames/";

    std::string TAG() const override { return "S_baseClosestool"; }
    void ctor(const nlohmann::json& params) override;

    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    // Where and at what size a character dropped at pos (seat units) sits; the piece
    // seats it (pose, sign, flush) here.
    virtual std::pair<engine::Vec2, double> judgeRoleNode(RoleNode& node, const engine::Vec2& pos) = 0;

    // The squash of a seat that takes a character.
    void feedback();
    // A flush after seconds (nothing while one runs).
    void pumping(double seconds = 0) { _flush.pumping(kFlushFrames, seconds); }
    void stopPumpAct() { _flush.stop(); }
    bool isFlushing() const { return _flush.running(); }

    // True while the seat is free.
    bool _canTouch = true;
    std::weak_ptr<DynamicNode> _sitter;
    static constexpr const char* kPicture = "common/closestool/1.png";
    ToiletFlush _flush{*this};

protected:
    // A character the seat holds at build sits on it again: the seat is taken. Returns
    // it, or nullptr.
    RoleNode* restoreSitter();

private:
    // Frees a seat whose sitter has gone (removed, or placed elsewhere).
    void refreshSeat();
};

}  // namespace common
