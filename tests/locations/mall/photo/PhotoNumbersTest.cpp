#include <optional>
#include <string>
#include <vector>

#include "locations/korvel_mall/com/photo/PhotoNumbers.h"
#include "locations/korvel_mall/com/DataConfigKorvel.h"
#include "locations/mall/photo/PictureFixture.h"

namespace picturetest {
namespace {

using korvel_mall::PhotoKind;
using korvel_mall::PhotoNumbers;

class PhotoNumbersTest : public PictureFixture {};

TEST_F(PhotoNumbersTest, TheNextPictureTakesTheFirstFreeNumberAboveTheCounter) {
    struct Case {
        const char* what;
        PhotoKind kind;
        int counter;                  // the kind's global counter before the shot
        std::optional<double> stored;  // the booth's stored counter
        std::vector<int> existing;     // picture files of the kind already there
        int expected;                  // the number of the new picture
    };
    const std::vector<Case> cases = {
        {"booth at 7", PhotoKind::Booth, 7, std::nullopt, {}, 8},
        {"booth at 7, files 8 and 9 of an earlier run", PhotoKind::Booth, 7, std::nullopt, {8, 9}, 10},
        {"booth: the stored counter is ahead of the global one", PhotoKind::Booth, 3, 20, {}, 21},
        {"booth: the global counter is ahead of the stored one", PhotoKind::Booth, 30, 20, {}, 31},
        {"booth: a damaged stored counter is left out", PhotoKind::Booth, 4, -2.5, {}, 5},
        {"barbecue at 0, skewers 1 and 2 still shown", PhotoKind::Barbecue, 0, std::nullopt, {1, 2}, 3},
        {"barbecue: a gap is filled", PhotoKind::Barbecue, 0, std::nullopt, {2, 3}, 1},
        {"barbecue at 7", PhotoKind::Barbecue, 7, std::nullopt, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(camera());
        zk::ST().remove(PhotoNumbers::kStoreKey);
        zk::Globals::reset();
        (c.kind == PhotoKind::Booth ? zk::Globals::instance().KORVEL_PHOTO_NUM
                                    : zk::Globals::instance().BARBECUE_PHOTO_NUM) = c.counter;
        if (c.stored) zk::ST().setNumber(PhotoNumbers::kStoreKey, *c.stored);
        for (int n : c.existing) earlierPicture(PhotoNumbers::file(c.kind, n));
        // Files of the other kind under the same numbers never count.
        const PhotoKind other = c.kind == PhotoKind::Booth ? PhotoKind::Barbecue : PhotoKind::Booth;
        earlierPicture(PhotoNumbers::file(other, c.counter + 1));

        auto taken = shoot(c.kind);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->number, c.expected);
        EXPECT_EQ(taken->path, PhotoNumbers::file(c.kind, c.expected));
        EXPECT_EQ(PhotoNumbers::last(c.kind), c.expected);
        for (int n : c.existing) EXPECT_EQ(contentOf(PhotoNumbers::file(c.kind, n)), "earlier") << n;
        EXPECT_EQ(contentOf(PhotoNumbers::file(other, c.counter + 1)), "earlier");
        const zk::Globals& g = zk::Globals::instance();
        if (c.kind == PhotoKind::Booth) {
            EXPECT_EQ(g.KORVEL_PHOTO_NUM, c.expected);
            EXPECT_EQ(zk::ST().getNumber(PhotoNumbers::kStoreKey), c.expected);
        } else {
            EXPECT_EQ(g.BARBECUE_PHOTO_NUM, c.expected);
            EXPECT_FALSE(zk::ST().getNumber(PhotoNumbers::kStoreKey).has_value());
        }
    }
}

TEST_F(PhotoNumbersTest, AFailedWriteUsesNoNumber) {
    zk::Globals::instance().KORVEL_PHOTO_NUM = 7;
    zk::Globals::instance().BARBECUE_PHOTO_NUM = 7;
    // A file where the picture folder should be: no folder can be made, nothing written.
    writeText(camera(), "not a folder");
    for (PhotoKind kind : {PhotoKind::Booth, PhotoKind::Barbecue}) {
        SCOPED_TRACE(kind == PhotoKind::Booth ? "booth" : "barbecue");
        EXPECT_FALSE(shoot(kind).has_value());
        EXPECT_EQ(PhotoNumbers::last(kind), 7);
    }
    EXPECT_FALSE(zk::ST().getNumber(PhotoNumbers::kStoreKey).has_value());

    // No writable folder at all: nothing is written anywhere, no number is used.
    engine::FileUtils::instance().setWritablePath("");
    EXPECT_FALSE(shoot(PhotoKind::Booth).has_value());
    EXPECT_EQ(PhotoNumbers::last(PhotoKind::Booth), 7);

    // Once the folder can be written, the next picture gets the number the failed ones did not use.
    engine::FileUtils::instance().setWritablePath(writable.string());
    std::filesystem::remove(camera());
    for (PhotoKind kind : {PhotoKind::Booth, PhotoKind::Barbecue}) {
        auto taken = shoot(kind);
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->number, 8);
    }
}

TEST_F(PhotoNumbersTest, BoothNumbersGoOnAfterARestartAndTheBarbecueStartsAgainPastItsFiles) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(shoot(PhotoKind::Booth));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(shoot(PhotoKind::Barbecue));
    // The cap deleted booth picture 3 and skewer 1, so only the counters know them.
    std::filesystem::remove(boothPath(3));
    std::filesystem::remove(skewerPath(1));

    // A restart: the globals are gone, the store and the files stay; the mall package loads.
    zk::Globals::reset();
    korvel_mall::DataConfigKorvel::run();
    EXPECT_EQ(zk::Globals::instance().BARBECUE_PHOTO_NUM, 0);  // the reset on load is kept

    auto booth = shoot(PhotoKind::Booth);
    ASSERT_TRUE(booth);
    EXPECT_EQ(booth->number, 4);  // not 1, whose file a saved photo still shows
    EXPECT_EQ(PhotoNumbers::last(PhotoKind::Booth), 4);
    auto skewer = shoot(PhotoKind::Barbecue);
    ASSERT_TRUE(skewer);
    EXPECT_EQ(skewer->number, 1);  // free again
    skewer = shoot(PhotoKind::Barbecue);
    ASSERT_TRUE(skewer);
    EXPECT_EQ(skewer->number, 3);  // 2 is still shown by a saved skewer
}

}  // namespace
}  // namespace picturetest
