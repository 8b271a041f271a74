/*
 * Keeps a fixed table of particle effects and turns an effect name into a ParticleSettings value.
 * lookup() searches the rows by exact name, copies the row's numbers and colours, and derives the
 * texture path from the name itself. A name without a row yields the default effect and one
 * warning for that name, so the caller gets settings either way. The table is constant; the one
 * piece of state that changes is the set of keys already reported, which lives in warnOnce() and
 * lasts for the whole run.
 */
#include "engine/particles/ParticleEffectTable.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/Log.h"

namespace engine {
namespace {

// Short name for the table's duration column. lookup() copies the value into the settings
// unchanged, so it has to stay the constant that ParticleSettings defines and not become a local
// number.
constexpr double kLoop = ParticleSettings::kLoop;

// A table row, filled by position, so the order of the fields is the order of the columns. Six of
// the nine fields are doubles: swapping two of them here, or two numbers in a row, still compiles
// and quietly gives another effect. A new field needs a value in the rows and a copy in lookup().
struct Entry {
    // Both the search key and the stem of the texture path, so renaming a row also changes the
    // picture it asks for.
    std::string_view name;
    double rate;
    double life;
    // Either kLoop or a finite length; the finite ones in the table run from 0.15 to 4.0.
    double duration;
    Color4 start;
    Color4 end;
    // May be negative: game_huiju has -80, while the other rows are positive. The sign is passed
    // on untouched, so clamping it at 0 would change that effect.
    double speed;
    double angle;
    double spread;
};

// These colours are shared between rows, so changing one alters every effect that names it; kWhite
// and kClear also make up the default effect. Each row ends in one of the Clear colours, whose
// alpha is 0.
constexpr Color4 kWhite{255, 255, 255, 255};
// Same red, green and blue as kWhite, so between the two just the alpha changes, from 255 to 0.
// With zeros in all four channels, a plain blend from white would pass through grey.
constexpr Color4 kClear{255, 255, 255, 0};
constexpr Color4 kGold{255, 214, 90, 255};
// Not simply kGold with alpha 0: green also drops from 214 to 180 and blue from 90 to 40, so the
// hue shifts towards orange.
constexpr Color4 kGoldClear{255, 180, 40, 0};
constexpr Color4 kWater{170, 220, 255, 230};
constexpr Color4 kWaterClear{120, 190, 255, 0};
// Has no Clear partner of its own. Rows starting with kSteam, kCold or kFoam end in kClear, so
// here the colour goes from 240 to 255 while alpha goes from 160 to 0.
constexpr Color4 kSteam{240, 240, 240, 160};
constexpr Color4 kCold{200, 240, 255, 170};
constexpr Color4 kSmoke{150, 150, 150, 170};
constexpr Color4 kSmokeClear{110, 110, 110, 0};
constexpr Color4 kFoam{255, 255, 255, 220};
constexpr Color4 kPink{255, 160, 220, 255};
constexpr Color4 kPinkClear{255, 120, 200, 0};
constexpr Color4 kGreen{150, 230, 120, 230};
constexpr Color4 kGreenClear{100, 200, 80, 0};
constexpr Color4 kFire{255, 170, 60, 255};
constexpr Color4 kFireClear{255, 80, 20, 0};

// One row per effect name. Bursts are one-off effects (they remove themselves when
// their owner lets them); loops run until their owner stops or removes them: steam,
// sprays, trails, ambient sparkles and effects an owner keeps and restarts.
constexpr std::array kEffects{
    // name                   rate  life  duration start    end          speed angle spread
    Entry{"huanzhuang1",        90, 0.5,  0.25,    kWhite,  kClear,        140,  90, 360},
    Entry{"huanzhuang2",        60, 0.6,  0.25,    kGold,   kGoldClear,    100,  90, 360},
    Entry{"shicaibianshen",     80, 0.5,  0.25,    kPink,   kPinkClear,    120,  90, 360},
    Entry{"kaoxiangdakailz",    40, 1.0,  0.8,     kSteam,  kClear,         50,  90,  60},
    Entry{"yuganglz",           50, 1.0,  0.6,     kWhite,  kClear,         70,  90,  70},
    Entry{"chouzhilz",          80, 0.4,  0.2,     kWhite,  kClear,         90,  90, 120},
    Entry{"bingxianglz",        30, 1.5,  kLoop,   kCold,   kClear,         25, 270,  80},
    Entry{"bingxiangdakailz",   80, 0.6,  0.3,     kCold,   kClear,         80, 270, 120},
    Entry{"jiemilz",            90, 0.5,  0.25,    kGold,   kGoldClear,    130,  90, 360},
    Entry{"jiemilz1",           60, 0.7,  0.25,    kWhite,  kClear,         80,  90, 360},
    Entry{"caoduilz",           70, 0.5,  0.2,     kGreen,  kGreenClear,    90,  90, 140},
    Entry{"ziyou",              30, 0.8,  kLoop,   kFire,   kFireClear,     40,  90,  90},
    Entry{"youpao",             20, 1.0,  kLoop,   kWhite,  kClear,         30,  90, 120},
    Entry{"waijingxuelz",       25, 2.5,  kLoop,   kWhite,  kClear,         40, 270,  60},
    Entry{"fenweiyan",          20, 2.0,  kLoop,   kSmoke,  kSmokeClear,    30,  90,  40},
    Entry{"tiaoliaolz",         60, 0.6,  kLoop,   kFire,   kFireClear,     90, 270,  30},
    Entry{"huanraoyindaolz",    40, 0.8,  kLoop,   kGold,   kGoldClear,     10,  90, 360},
    Entry{"qiehuanrenwulz",     30, 1.0,  kLoop,   kWhite,  kClear,         60,  90, 360},
    Entry{"tiezhilz",           90, 0.4,  0.2,     kGold,   kGoldClear,    120,  90, 360},
    Entry{"shuihualz2",         90, 0.5,  0.25,    kWater,  kWaterClear,   110,  90, 100},
    Entry{"note/yinfulz",        4, 2.0,  kLoop,   kWhite,  kClear,         40,  90,  60},
    Entry{"xiaomalz",           10, 1.5,  kLoop,   kGold,   kGoldClear,     40,  90, 120},
    Entry{"zhijia_tuowei",      40, 0.6,  kLoop,   kPink,   kPinkClear,     10,  90, 360},
    Entry{"zhijia_shuatou",     30, 0.5,  kLoop,   kPink,   kPinkClear,     20, 270,  90},
    Entry{"zhijia_tu",          30, 0.6,  kLoop,   kPink,   kPinkClear,     15, 270, 120},
    Entry{"dianzhuilz",         60, 0.6,  0.3,     kGold,   kGoldClear,     60,  90, 360},
    Entry{"huochelz",           15, 2.0,  kLoop,   kSmoke,  kSmokeClear,    40,  90,  40},
    Entry{"huochetuowei",       30, 1.0,  kLoop,   kWhite,  kClear,         30, 180,  30},
    Entry{"konglong1lz",        90, 0.6,  0.3,     kGreen,  kGreenClear,   120,  90, 360},
    Entry{"konglong2lz",        90, 0.6,  0.3,     kGold,   kGoldClear,    120,  90, 360},
    Entry{"konglong3lz",        90, 0.6,  0.3,     kPink,   kPinkClear,    120,  90, 360},
    Entry{"game_ball",          90, 0.6,  0.3,     kGold,   kGoldClear,    150,  90, 360},
    Entry{"game_vr1",           60, 0.8,  0.5,     kWhite,  kClear,         80,  90, 360},
    Entry{"game_vr2",           60, 0.8,  0.5,     kGold,   kGoldClear,     60,  90, 180},
    Entry{"game_xiaomie",       90, 0.5,  0.25,    kWhite,  kClear,        160,  90, 360},
    Entry{"game_xiaomie2",      60, 0.7,  0.25,    kGold,   kGoldClear,    100,  90, 360},
    Entry{"game_feituowei",     60, 0.4,  kLoop,   kGold,   kGoldClear,     10,  90, 360},
    Entry{"game_fenshu",        90, 0.5,  0.25,    kGold,   kGoldClear,    120,  90, 360},
    Entry{"game_naozhong",      90, 0.5,  0.25,    kWhite,  kClear,        120,  90, 360},
    Entry{"game_huiju",         60, 0.8,  0.6,     kGold,   kGoldClear,    -80,  90, 360},
    Entry{"game_egg1",          90, 0.6,  0.3,     kWhite,  kClear,        140,  90, 360},
    Entry{"game_egg2",          20, 1.5,  kLoop,   kGold,   kGoldClear,     30,  90, 360},
    Entry{"game_deng",          20, 1.0,  kLoop,   kGold,   kGoldClear,     20,  90, 360},
    Entry{"jinbilz",            60, 0.8,  0.4,     kGold,   kGoldClear,    140,  90,  90},
    Entry{"matongshuihua",      90, 0.6,  0.3,     kWater,  kWaterClear,   130,  90,  80},
    Entry{"lajitonglz",         90, 0.5,  0.25,    kWhite,  kClear,        120,  90, 180},
    Entry{"guatangjilz",        20, 2.0,  kLoop,   kSteam,  kClear,         30,  90,  40},
    Entry{"guatangjilz1",       15, 2.0,  kLoop,   kSteam,  kClear,         20,  90,  60},
    Entry{"bingguilengqilz",    25, 1.5,  kLoop,   kCold,   kClear,         25, 270,  80},
    Entry{"wupinlengqilz",      20, 1.0,  4.0,     kCold,   kClear,         20,  90, 120},
    Entry{"car_floorshuihua",   60, 0.6,  kLoop,   kWater,  kWaterClear,    90,  90, 120},
    Entry{"car_wash1",          90, 0.5,  kLoop,   kWater,  kWaterClear,   300,  90,  20},
    Entry{"car_wash2",          90, 0.5,  kLoop,   kWater,  kWaterClear,   250, 270,  40},
    Entry{"car_washpaopao",     50, 1.0,  kLoop,   kFoam,   kClear,        120, 270,  50},
    Entry{"car_paoflow",        30, 1.5,  kLoop,   kFoam,   kClear,         30, 270,  90},
    Entry{"car_zhakai",         90, 0.6,  0.3,     kGold,   kGoldClear,    180,  90, 360},
    Entry{"kipo_star",          15, 2.0,  kLoop,   kGold,   kGoldClear,     15,  90, 360},
    Entry{"kipo_guangban",      15, 2.0,  kLoop,   kWhite,  kClear,         20,  90, 360},
    Entry{"kipo_deng",          20, 1.5,  kLoop,   kGold,   kGoldClear,     30,  90, 360},
    Entry{"kipo_shuihua",       60, 0.8,  kLoop,   kWater,  kWaterClear,   100,  90,  80},
    Entry{"kipo_moon",          40, 1.2,  0.6,     kGold,   kGoldClear,     80,  90,  40},
    Entry{"kipo_sheep",         10, 2.0,  kLoop,   kWhite,  kClear,         20,  90,  60},
    Entry{"kipo_yinfu1",         3, 2.0,  kLoop,   kWhite,  kClear,         40,  90,  60},
    Entry{"kipo_yinfu2",         3, 2.0,  kLoop,   kPink,   kPinkClear,     40,  90,  60},
    Entry{"kipo_yinfu3",         3, 2.0,  kLoop,   kGold,   kGoldClear,     40,  90,  60},
    Entry{"kipo_yinfu4",         3, 2.0,  kLoop,   kGreen,  kGreenClear,    40,  90,  60},
    Entry{"yueqilz",             4, 2.0,  kLoop,   kWhite,  kClear,         40,  90,  60},
    Entry{"wutaidilz",          20, 1.5,  kLoop,   kWhite,  kClear,         10,  90, 360},
    Entry{"fenweilz",           15, 2.5,  kLoop,   kPink,   kPinkClear,     20,  90, 360},
    Entry{"caidan3",            90, 0.7,  0.3,     kPink,   kPinkClear,    200,  90,  60},
    Entry{"caidan4",            90, 0.7,  0.3,     kGold,   kGoldClear,    200,  90,  60},
    Entry{"caidan5",            90, 0.7,  0.3,     kGreen,  kGreenClear,   200,  90,  60},
    Entry{"wutailz1",           90, 0.7,  0.3,     kGold,   kGoldClear,    220,  90,  40},
    Entry{"wutailz2",           90, 0.7,  0.3,     kPink,   kPinkClear,    220,  90,  40},
    Entry{"wutailz3_1",         90, 0.7,  0.3,     kWhite,  kClear,        220,  90,  40},
    Entry{"wutailz3_2",         90, 0.7,  0.3,     kGold,   kGoldClear,    180,  90, 360},
    Entry{"menghuanlz1",        20, 2.0,  kLoop,   kPink,   kPinkClear,     20,  90, 360},
    Entry{"menghuanlz2",        20, 2.0,  kLoop,   kWhite,  kClear,         15,  90, 360},
    Entry{"penzilz",            90, 0.5,  0.4,     kWater,  kWaterClear,   120,  90,  60},
    // The framework's landing puff under an item put down on the floor.
    Entry{"common_floorpar",    90, 0.4,  0.15,    kSmoke,  kSmokeClear,    60,  90, 180},
};

// Scans from the top and returns the first exact, case-sensitive match, or null when there is
// none; of two rows with one name, the lower would never be reached. The pointer leads into the
// constant array, so it stays valid for the whole run and must not be freed.
const Entry* findEntry(std::string_view name) {
    auto it = std::find_if(kEffects.begin(), kEffects.end(), [&](const Entry& e) { return e.name == name; });
    // Dereferencing and taking the address turns the iterator into a plain pointer, which an array
    // iterator need not be.
    return it == kEffects.end() ? nullptr : &*it;
}

}  // namespace

// The settings for a name without a row. The duration is finite, not kLoop, so an unknown name
// does not yield a looping effect. No texture is set here, so that field keeps its
// ParticleSettings default.
ParticleSettings ParticleEffectTable::defaultEffect() {
    ParticleSettings s;
    s.emissionRate = 60;
    s.life = 0.5;
    s.duration = 0.3;
    s.startColor = kWhite;
    s.endColor = kClear;
    s.speed = 80;
    s.angle = 90;
    s.spread = 360;
    return s;
}

// Neither warns nor marks the name as reported, so after probing for an effect a later lookup()
// can still give its warning.
bool ParticleEffectTable::contains(std::string_view name) { return findEntry(name) != nullptr; }

// Returns a value of its own, so a caller may adjust it without touching the table. Fields not
// assigned below keep their ParticleSettings defaults.
ParticleSettings ParticleEffectTable::lookup(const std::string& name) {
    const Entry* e = findEntry(name);
    if (!e) {
        // The effect name is the key: asking for the same missing effect again logs nothing more,
        // while another missing name gets its own warning.
        warnOnce(name, "particle effect '" + name + "' is not described: using the default effect");
        return defaultEffect();
    }
    ParticleSettings s;
    s.emissionRate = e->rate;
    s.life = e->life;
    s.duration = e->duration;
    s.startColor = e->start;
    s.endColor = e->end;
    s.speed = e->speed;
    s.angle = e->angle;
    s.spread = e->spread;
    // The name note/yinfulz gives particles/note/yinfulz.png. Nothing here checks that the file
    // exists.
    s.texture = "particles/" + name + ".png";
    return s;
}

// Logs the text and returns true the first time a key is seen; later calls with that key return
// false, even when the text differs. All callers share one set of keys, so an unrelated message
// needs a key that cannot equal an effect name.
bool ParticleEffectTable::warnOnce(const std::string& key, const std::string& what) {
    // Created on the first call and never emptied, so it grows by one string for each distinct
    // key.
    static std::unordered_set<std::string> reported;
    // insert() tests and records in one step; its second member is false when the key was already
    // there.
    if (!reported.insert(key).second) return false;
    Log::warning(what);
    return true;
}

}  // namespace engine
