#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace common {

// The files of the snapshot pictures in the picture folder (CAMERA_PHOTO_PATH), and the
// rules that turn what a saved record says into one of them.
//
// A saved record names its picture by a number only: a booth photo by its `tag`, a
// skewer by the number at the end of its `imgName`. The path is always built again here
// under the present picture folder, so a record edited by hand, or saved when the folder
// lay elsewhere, can never name a file outside the picture folder.
class SnapshotFiles {
public:
    // CAMERA_PHOTO_PATH + "/photo/<n>.png"; "" for n below 1 or without a picture folder.
    static std::string boothFile(int n);
    // CAMERA_PHOTO_PATH + "/photo/barbecue/<n>.png"; "" likewise.
    static std::string skewerFile(int n);
    // CAMERA_PHOTO_PATH + "/drawBoard/<n>.png" (the park's drawings); "" likewise.
    static std::string drawingFile(int n);

    // The number of a booth photo from its record's `tag`: a positive whole number
    // (8 or 8.0); text, a fraction, 0, a negative number or a missing tag give nothing.
    static std::optional<int> boothNumber(const nlohmann::json& tag);
    // The number n at the end of a skewer's saved `imgName` ("<folder>/photo/barbecue/<n>.png",
    // n written in decimal as the counter writes it); what stands before "photo/" is the
    // picture folder of the run that saved it and is not used. Anything else gives nothing.
    static std::optional<int> skewerNumber(std::string_view imgName);
    // The number of a drawing from a saved path "<folder>/drawBoard/<n>.png", read as the
    // skewer's is; anything else gives nothing.
    static std::optional<int> drawingNumber(std::string_view imgName);

private:
    // The number n of "<anything>/<folder><n>.png" or "<folder><n>.png" (folder ending
    // in '/').
    static std::optional<int> numberIn(std::string_view imgName, std::string_view folder);
};

}  // namespace common
