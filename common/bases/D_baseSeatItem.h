#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "common/registry/HostPieceTraits.h"

namespace common {

class S_baseSeat;

// A movable item that seats characters (a baby chair, a baby cart, a rocking horse): it
// carries a seat (S_baseSeat, made in code over the item's picture and offered drops
// like the layout's pieces) on which a character let go over the item sits, and it keeps
// its table index, so that a character saved in it is built in it again and sits there.
// Carrying the item carries the sitter with it.
class D_baseSeatItem : public GenericItem {
public:
    std::string TAG() const override { return "D_baseSeatItem"; }
    void configure(const HostPieceTraits& traits) { _traits = traits; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    // The characters restored in the item move onto its seat and sit.
    void initData() override;

    S_baseSeat* seat() const { return _seat.get(); }

    HostPieceTraits _traits;

private:
    std::shared_ptr<S_baseSeat> _seat;
};

}  // namespace common
