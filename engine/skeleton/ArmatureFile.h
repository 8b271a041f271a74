#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/ArmatureData.h"

namespace engine {

// Reads the JSON form of a skeleton file (the README's "Skeleton files" says what it
// holds): {"armatures": [{"name", "size", "bones": [...], "movements": [...]}]}.
//
// Nothing is taken half: a file that is not that JSON gives no armature and one error;
// an armature with a fault (a bone whose parent is not listed before it, a key past its
// movement's end, an easing without a name we know, a number that is not one) is left out
// with an error that says where, and the file's other armatures are read as usual.
class ArmatureFile {
public:
    struct Result {
        std::vector<ArmatureData> armatures;
        struct Error {
            std::string armature;  // the armature left out; "" = the whole file
            std::string message;   // names the armature, movement, bone and key it is in
        };
        std::vector<Error> errors;
    };

    static Result parse(std::string_view text);
};

}  // namespace engine
