/*
 * Writes scene, sound, store, error and dump events through one Trace into a string and compares
 * the whole text, so the order of the keys, the form of the numbers and the line ends all count.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apps/korvel/Trace.h"

namespace korvel {
namespace {

TEST(Trace, EachLineIsOneJsonObjectStartingWithTimeAndEvent) {
    std::ostringstream out;
    Trace trace(out);
    // Times are rounded to six decimals: 1/60 becomes 0.016667 and 0.1234567 becomes 0.123457.
    // Whole seconds keep a decimal, as in 2.0.
    trace.scene(1.0 / 60, "home", {{"isReset", false}});
    zk::SoundEvent fade;
    fade.type = zk::SoundEventType::Fade;
    fade.kind = zk::SoundKind::Music;
    fade.id = "005";
    fade.handle = 3;
    fade.value = 0.5;
    fade.seconds = 1;
    trace.sound(0.1234567, fade);
    // The leading true puts the entry under "shared"; with false, the name in the second field
    // becomes the "ns".
    zk::Store::Entry shared{true, "", "KORVEL_SAVED_LAYOUT_9", zk::Store::Kind::Table, {{"a", 1}}};
    // A removed key is still written, with null as its value, so a reader can tell that it went
    // away.
    zk::Store::Entry removed{false, "korvel_home", "NOW_TBLINDEX", zk::Store::Kind::Removed, nullptr};
    trace.store(2, shared);
    trace.store(2, removed);
    trace.error(3, "[home]", "C++ ERROR: bad \xff text");  // not UTF-8: replaced, not thrown
    trace.dump(4, "store", nlohmann::ordered_json::object());

    EXPECT_EQ(out.str(),
              "{\"t\":0.016667,\"ev\":\"scene\",\"name\":\"home\",\"params\":{\"isReset\":false}}\n"
              "{\"t\":0.123457,\"ev\":\"sound\",\"do\":\"fade\",\"kind\":\"music\",\"id\":\"005\",\"handle\":3,"
              "\"volume\":0.5,\"seconds\":1.0}\n"
              "{\"t\":2.0,\"ev\":\"store\",\"ns\":\"shared\",\"key\":\"KORVEL_SAVED_LAYOUT_9\",\"value\":{\"a\":1}}\n"
              "{\"t\":2.0,\"ev\":\"store\",\"ns\":\"korvel_home\",\"key\":\"NOW_TBLINDEX\",\"value\":null}\n"
              "{\"t\":3.0,\"ev\":\"error\",\"tag\":\"[home]\",\"text\":\"C++ ERROR: bad \xef\xbf\xbd text\"}\n"
              "{\"t\":4.0,\"ev\":\"dump\",\"what\":\"store\",\"data\":{}}\n");
}

}  // namespace
}  // namespace korvel
