#pragma once

#include <string>

namespace korvel_mall {

// The two kinds of snapshot picture the mall makes.
enum class PhotoKind {
    // Photos (the hub's photo booth's and the salon's photo corner's), "/photo/<n>.png",
    // counted by KORVEL_PHOTO_NUM.
    Booth,
    Barbecue,  // one picture a skewer, "/photo/barbecue/<n>.png", counted by BARBECUE_PHOTO_NUM
};

// The picture numbers: each kind's counter holds the number of its last picture.
//
// A number names a file that saved items show, so no number is handed out while its
// file exists: a new picture never writes over a picture in use. The booth's counter is
// also stored (under the same name), so its numbers go on where the last run stopped;
// the barbecue's starts again from 0 at every load of the mall package, and skipping the
// files of earlier runs keeps their skewers' pictures.
class PhotoNumbers {
public:
    static constexpr const char* kStoreKey = "KORVEL_PHOTO_NUM";

    // The number of the kind's last picture. The booth's is the larger of the counter
    // (which the host may set) and the stored one.
    static int last(PhotoKind kind);
    // The number the next picture gets: the first above last() whose file does not
    // exist. Nothing is counted yet.
    static int next(PhotoKind kind);
    // Counts n as used: the counter reads n (the booth's is stored as well).
    static void use(PhotoKind kind, int n);
    // The file of picture n of the kind ("" without a picture folder).
    static std::string file(PhotoKind kind, int n);
};

}  // namespace korvel_mall
