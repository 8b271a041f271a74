/*
 * Supplies a second set of pictures, places and sill limits through look(), while drawing, tapping
 * and dropping stay with the base class.
 */
#include "locations/korvel_home/app/home/node/S_livingroom_window.h"

namespace korvel_home {
namespace {
// Items 30 or more high are refused by this sill.
const S_kitchen_window::Look kLook{"S_livingroom_window", "home/static/window/body2/", {120.6, 117.4}, {141.2, 73.4},
                                   {119.1, 221.9},        30,                          0,              280,
                                   18};
}  // namespace

const S_kitchen_window::Look& S_livingroom_window::look() const { return kLook; }

}  // namespace korvel_home
