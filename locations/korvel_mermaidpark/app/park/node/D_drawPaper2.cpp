/*
 * Rebuilds a drawn sheet from its saved record in two steps: the record gives a drawing number,
 * and the number gives a file or the blank sheet. The record's own file name is never shown
 * directly; it only serves to yield a number.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_drawPaper2.h"

#include "common/objects/pictures/SnapshotFiles.h"
#include "zk/files/IO.h"

namespace korvel_mermaidpark {

std::optional<int> D_drawPaper2::drawingNumber(const nlohmann::json& params) {
    if (!params.is_object()) return std::nullopt;
    // An index that gives no number doesn't end the search; the name is tried next.
    if (auto it = params.find("index"); it != params.end())
        if (auto n = common::SnapshotFiles::boothNumber(*it)) return n;
    if (auto it = params.find("drawImgName"); it != params.end() && it->is_string())
        return common::SnapshotFiles::drawingNumber(it->get<std::string>());
    return std::nullopt;
}

std::string D_drawPaper2::pictureOf(std::optional<int> number) {
    if (!number) return kBlankSheet;
    const std::string file = common::SnapshotFiles::drawingFile(*number);
    // An empty file name is ruled out before the disk is asked.
    return !file.empty() && zk::IO::exists(file) ? file : kBlankSheet;
}

void D_drawPaper2::ctor(const nlohmann::json& params) {
    _categoryName = "d_drawPaper2";
    common::GenericItem::ctor(params);
    // A record that isn't an object counts as having no size.
    if (!params.is_object() || !params.contains("size")) _size = kPaperSize;
    const std::optional<int> number = drawingNumber(params);
    const std::string picture = pictureOf(number);
    // A number whose file is missing also comes back as the blank sheet, so _index stays 0 then.
    if (number && picture != kBlankSheet) {
        _index = *number;
        _drawImgName = picture;
    }
    _imgName = picture;
}

}  // namespace korvel_mermaidpark
