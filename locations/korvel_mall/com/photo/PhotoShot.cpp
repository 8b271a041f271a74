#include "locations/korvel_mall/com/photo/PhotoShot.h"

#include "engine/Log.h"
#include "zk/files/R.h"

namespace korvel_mall {
namespace {

// Undoes the caller's pose when the shot is over, however it ends.
class PoseGuard {
public:
    explicit PoseGuard(const std::function<void()>& undo) : _undo(undo) {}
    ~PoseGuard() {
        if (_undo) _undo();
    }
    PoseGuard(const PoseGuard&) = delete;
    PoseGuard& operator=(const PoseGuard&) = delete;

private:
    const std::function<void()>& _undo;
};

}  // namespace

std::optional<PhotoShot::Taken> PhotoShot::take(PhotoKind kind, zk::SO::Shot shot, const std::function<void()>& pose,
                                                const std::function<void()>& undoPose) {
    const int n = PhotoNumbers::next(kind);
    shot.path = PhotoNumbers::file(kind, n);
    if (shot.path.empty()) {
        engine::Log::warning("no picture taken: there is no picture folder");
        return std::nullopt;
    }
    // No file stands at that number, but a picture of an earlier file of that name (one
    // the cap deleted) may still be cached: it must not stand in for the new picture.
    if (kind == PhotoKind::Booth) zk::R::removeSpriteFrameByImageName(shot.path);
    else zk::R::unloadTexture(shot.path);
    std::optional<std::string> written;
    {
        PoseGuard guard(undoPose);
        if (pose) pose();
        written = zk::SO::shot(shot);
    }
    if (!written) return std::nullopt;
    PhotoNumbers::use(kind, n);
    return Taken{n, *written};
}

}  // namespace korvel_mall
