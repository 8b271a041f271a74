#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace common {

// The framework's shared motions of furniture and items (the host's `actionFn`): a
// damped swing of hanging things, squashes and bounces, endless sways. The argument
// shapes and callbacks are the ones the pieces call; the motions themselves are ours.
//
// Each motion runs as an action on the node (tagged, so a new one replaces an old one of
// the same kind) and ends with the node. A callback runs only while the node exists.
class ActionFn {
public:
    static constexpr int kSwingTag = 0x5301;
    static constexpr int kSquashTag = 0x5302;
    static constexpr int kSwayTag = 0x5303;
    static constexpr int kJumpTag = 0x5304;

    struct SwingOptions {
        double frequency = 1;      // swings a second
        double amplitude = 1;      // 1 = a swing of kSwingDegrees at the start
        double targetAngle = 0;    // the angle it comes to rest at
        std::function<void()> callback;  // once, at rest
    };
    static constexpr double kSwingDegrees = 10;
    // The swing dies out at this rate (per second) and counts as at rest below kRestDegrees.
    static constexpr double kSwingDecay = 1.5;
    static constexpr double kRestDegrees = 0.2;

    // A damped swing about the node's anchor towards targetAngle; returns the running action.
    static engine::ActionPtr swingAction2(engine::Node& node, const SwingOptions& options);
    static engine::ActionPtr swingAction(engine::Node& node) { return swingAction2(node, {}); }
    // How long a swing of these options lasts before it is at rest.
    static double swingDuration(const SwingOptions& options);

    // Grows to amount times its scale over t and back over t. A caller that passes no
    // time or no amount (a tap on a piece) gets kSlowActionTime and kSlowActionAmount.
    static constexpr double kSlowActionTime = 0.1;
    static constexpr double kSlowActionAmount = 1.05;
    static engine::ActionPtr slowAction(engine::Node& node, std::optional<double> t, std::optional<double> amount,
                                        std::function<void()> callback = {});
    // A squash: wider and lower by amount x 10 %, then taller, then back, each step t
    // (kSlowAction2Time when the caller passes no time).
    static constexpr double kSlowAction2Time = 0.1;
    static engine::ActionPtr slowAction2(engine::Node& node, std::optional<double> t, double amount,
                                         std::function<void()> callback = {});
    // A bounce: squash by a (width) and b (height) x 10 % and back, in t seconds in all.
    static engine::ActionPtr feedback(engine::Node& node, double a, double b, double t, std::function<void()> callback = {});
    // A squash through the given factors of the node's rest scale, t seconds each, then
    // back to the rest scale in t. Like every squash here it replaces one that runs and
    // returns to that one's rest scale, so two that overlap leave the node as it was.
    static engine::ActionPtr squashThrough(engine::Node& node, const std::vector<engine::Vec2>& factors, double t,
                                           std::function<void()> callback = {});
    // An endless sway between -amount and +amount degrees, s seconds each way.
    static engine::ActionPtr swayAction(engine::Node& node, double s, double amount);
    // An endless breath: height up by step x 10 % and back, tilting by angle degrees.
    static engine::ActionPtr breathAction(engine::Node& node, double step, double angle);
    // The water-surface wave: the picture's columns rise and fall with a sine that
    // travels along it, for as long as the picture lives (an engine effect, drawn the
    // same in the window and in a shot). Each setting left out takes its default.
    struct WaveOptions {
        std::optional<double> high;     // amplitude, as a share of the picture's height
        std::optional<double> speed;    // radians of phase a second
        std::optional<double> waveNum;  // sine periods across the picture
        std::optional<double> offY;     // the whole picture up, as a share of its height
        bool stop = false;              // true: the picture stops waving
    };
    static constexpr double kWaveHigh = 0.06;
    static constexpr double kWaveSpeed = 3;
    static constexpr double kWaveNum = 2;
    static constexpr double kWaveOffY = 0;
    // Starts (or with stop, ends) the wave on a picture; a node that is not a picture
    // is left as it is.
    static void shaderWave(engine::Node& node, const WaveOptions& options);
    static void shaderWave(engine::Node& node);

    // A hop in place of height after delay seconds.
    static engine::ActionPtr jumpAction(engine::Node& node, double delay, double height);
    // A piece's night picture laid over it: shown and faded in to full over
    // kNightFadeSeconds by night, faded out and hidden by day. What the picture was doing
    // before gives way, so the two may follow each other in any order.
    static constexpr double kNightFadeSeconds = 1;
    static engine::ActionPtr nightPictureFade(engine::Node& picture, bool night);

    // A rising burst: the named particle effect starts at point on node (node's units)
    // at depth z, rises by `rise` while turning by `turn` degrees over kRiseSeconds, then
    // stops emitting and leaves once its last particles are gone. Returns the effect.
    static constexpr double kRiseSeconds = 1;
    static std::shared_ptr<engine::Node> loadRotUpPar(const std::string& name, engine::Node& node,
                                                      const engine::Vec2& point, double rise, double turn, double z);
};

}  // namespace common
