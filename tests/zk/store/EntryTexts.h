#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "zk/store/TableText.h"

namespace zk::test {

// The texts of a list's entries as Store::setListFromTexts takes them, alive as long as
// this is.
struct EntryTexts {
    explicit EntryTexts(const nlohmann::json& list) {
        for (const nlohmann::json& entry : list) texts.push_back(*TableText::encode(entry));
        for (const std::string& text : texts) views.emplace_back(text);
    }
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
};

}  // namespace zk::test
