// Writes a resource folder with stand-in art for every picture the locations ask for (at
// the picture-size table's sizes), for measuring `korvel play` as if the art shipped:
//
//     write_standin_art DIR        then   korvel --res DIR play
//
// DIR must not exist yet or be empty. Used by scripts/play-memory.py.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "bench/support/BenchStart.h"
#include "bench/support/StandInFolder.h"
#include "engine/Director.h"
#include "engine/render/CairoRenderer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_standin_art DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_empty(folder, ec)) {
        std::fprintf(stderr, "write_standin_art: %s is not empty\n", folder.c_str());
        return 2;
    }
    bench::startOnce();
    engine::Director::instance().setRenderer(std::make_unique<engine::CairoRenderer>());
    engine::Director::instance().setWinSize({1280, 720});
    // Every location, the mall's four floors and its shops among them.
    const std::vector<bench::Visit> visits = {
        {"home"},       {"Garage"},     {"restaurant"}, {"supermarket"}, {"toyshop"},
        {"beautyroom"}, {"gamingshop"}, {"couture"},    {"Nursery"},     {"Park"},
        {"diyroom"},    {"select", {{"nowIndex", 1}}},  {"select", {{"nowIndex", 2}}},
        {"select", {{"nowIndex", 3}}},  {"select", {{"nowIndex", 4}}},
    };
    const int written = bench::writeStandInFolder(folder, visits);
    engine::Director::reset();
    if (written < 0) {
        std::fprintf(stderr, "write_standin_art: cannot make %s\n", folder.c_str());
        return 1;
    }
    std::printf("%d stand-in pictures written under %s\n", written, folder.c_str());
    return 0;
}
