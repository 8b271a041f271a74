#pragma once

#include <ostream>

namespace korvel {

// Says at the end of a run, in one line, how many pictures were not found under the
// resource folder and that placeholders were drawn for them, and how to list them; with
// `listAll` (--list-missing) the paths follow, one a line. No picture ships, so a run
// misses hundreds: one line each would bury every other message.
//
// Made before a command's session and destroyed after it, so the line comes however the
// run ends (a bad script line included) and counts every picture the run asked for.
class MissingPictureReport {
public:
    MissingPictureReport(bool listAll, std::ostream& err) : _listAll(listAll), _err(err) {}
    ~MissingPictureReport();
    MissingPictureReport(const MissingPictureReport&) = delete;
    MissingPictureReport& operator=(const MissingPictureReport&) = delete;

private:
    bool _listAll;
    std::ostream& _err;
};

}  // namespace korvel
