#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace test {

// The text damaged in one to three places, as a cut or a bad write damages it: a character
// taken out, put in or replaced (from alphabet), or the rest cut off.
inline std::string damagedAtRandom(std::string text, const std::string& alphabet, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = random() % text.size();
        switch (random() % 4) {
        case 0: text.erase(at, 1); break;
        case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 2: text[at] = alphabet[random() % alphabet.size()]; break;
        default: text.resize(at); break;
        }
    }
    return text;
}

}  // namespace test
