#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace test {

// Writes a mono 16-bit PCM WAV file whose sample i is sample(i), for tests that need sound
// files. The folders of `path` are made when missing.
inline void writeWav(const std::filesystem::path& path, double seconds, int rate,
                     const std::function<std::int16_t(int)>& sample) {
    std::filesystem::create_directories(path.parent_path());
    const int count = static_cast<int>(seconds * rate);
    std::vector<std::int16_t> data(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) data[static_cast<std::size_t>(i)] = sample(i);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(data.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(bytes));
}

// A square wave of the given amplitude: the same peak in every window of a few samples.
inline std::function<std::int16_t(int)> square(std::int16_t amplitude) {
    return [amplitude](int i) { return static_cast<std::int16_t>((i / 8) % 2 ? amplitude : -amplitude); };
}

}  // namespace test
