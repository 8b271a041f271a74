#pragma once

#include <optional>
#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// A finished drawing lying in the park as a sheet of paper (category "d_drawPaper2"). It
// is made by the easel from {index, drawImgName} and saved and restored with the layout
// like any item on the floor; dropped back on the easel it is painted on again.
//
// Saved records name files to read: the drawing is always the file of its number,
// CAMERA_PHOTO_PATH + "/drawBoard/" + n + ".png", rebuilt here. The number is the
// record's `index` when that is a whole number from 1, else the one at the end of its
// `drawImgName`; a record with neither, or whose file is missing, shows the blank sheet
// and has no number (`_index` 0, `_drawImgName` "").
class D_drawPaper2 : public common::GenericItem {
public:
    std::string TAG() const override { return "D_drawPaper2"; }
    void ctor(const nlohmann::json& params) override;

    // The drawing number a record's params give, or nothing (see above).
    static std::optional<int> drawingNumber(const nlohmann::json& params);
    // The picture a drawing number shows: its file when it exists, else the blank sheet.
    static std::string pictureOf(std::optional<int> number);

    static constexpr const char* kBlankSheet = "park/static/popup/draw/board.png";
    // A paper lies in the park at a fifth of the sheet's size, as on the easel.
    static constexpr double kPaperSize = 0.2;

    int _index = 0;
    std::string _drawImgName;
};

}  // namespace korvel_mermaidpark
