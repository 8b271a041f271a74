#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace common {

class DynamicNode;

// The base of coin machines. A tap (clickSlotCoin) or a coin item dropped into the slot
// (slot) starts a free machine: the machine is marked busy, the base takes a coin in,
// and then calls the machine's slotEndEvent exactly once, in which the machine starts
// its game. A busy machine answers false and nothing changes. Nothing is paid.
//
// Drops, one coin rule for every coin machine: a coin (D_coin, tag 1) let go anywhere
// on the machine goes to slot and slides into the slot from where it was let go; a
// refused coin falls to the floor in front of the machine with its record kept.
// Anything else goes to the machine's own rule (machineJudgeNode), by default the floor
// in front of it; that rule never sees a coin.
class S_slot_machine : public StaticNode {
public:
    // Busy states: free, a coin is going in, the game runs.
    enum class Play { Free, CoinGoingIn, Playing };

    static constexpr double kCoinDropTime = 0.5;
    static constexpr int kCoinTag = 1;

    std::string TAG() const override { return "S_slot_machine"; }

    // --- the protocol ---
    // A tap: false when busy; else marks the machine busy and drops a coin by itself.
    virtual bool clickSlotCoin();
    // A coin dropped into the slot: false when busy; else marks the machine busy and
    // takes the coin in.
    virtual bool slot(DynamicNode& coin);
    // The machine's busy test (default: _isPlaying set).
    virtual bool isBusy() const { return _isPlaying != Play::Free; }
    // The state a start sets (default: playing).
    virtual Play startState() const { return Play::Playing; }
    // Called once the coin is in; the machine starts its game or work.
    virtual void slotEndEvent() {}
    // Called at the end of each game by the machines that use it; shows nothing.
    virtual void gameOverGeneralEvent() {}

    // --- what the base does ---
    // A coin picture drops into _slotPos (about kCoinDropTime s), then slotEndEvent once
    // (never after the machine is gone).
    void autoDroppedCoin();
    // The coin item loses its record, slides into the slot and is removed; then
    // slotEndEvent once.
    void doSlotAction(DynamicNode& coin);

    // --- drops ---
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    // The machine's own drop rule for what is not a coin for the slot (default: the
    // floor in front of the machine). True when dealt with.
    virtual bool machineJudgeNode(DynamicNode& node, bool behind);
    // Whether node is a coin for the slot (not a banknote).
    static bool isSlotCoin(const DynamicNode& node);

    engine::Vec2 _slotPos;
    int _slotType = 1;
    Play _isPlaying = Play::Free;

private:
    void coinIn();
};

}  // namespace common
