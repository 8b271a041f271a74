#pragma once

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace support {

// PNG files byte by byte, whole or damaged on purpose: the signature, then chunks with
// their lengths and checksums as given.
class PngBytes {
public:
    static std::string signature() { return std::string("\x89PNG\r\n\x1a\n", 8); }

    static std::string be32(std::uint32_t v) {
        return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                static_cast<char>(v)};
    }

    // A chunk with its right checksum, or with `crcXor` mixed into it.
    static std::string chunk(const std::string& type, const std::string& data, std::uint32_t crcXor = 0) {
        std::string body = type + data;
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
        return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc ^ crcXor);
    }

    // colour: 2 RGB, 3 palette, 6 RGBA; eight bits a channel.
    static std::string header(std::uint32_t width, std::uint32_t height, int colour = 6) {
        return chunk("IHDR", be32(width) + be32(height) + std::string{8, static_cast<char>(colour), 0, 0, 0});
    }

    static std::string compressed(const std::string& raw) {
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::string out(size, '\0');
        compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size()));
        out.resize(size);
        return out;
    }

    // The filtered rows of a width x height picture of one RGBA colour (no filter).
    static std::string rows(int width, int height, std::uint32_t rgba = 0xFF0000FFu) {
        std::string raw;
        for (int y = 0; y < height; ++y) {
            raw += '\0';
            for (int x = 0; x < width; ++x) raw += be32(rgba);
        }
        return raw;
    }

    // A whole RGBA picture of one colour.
    static std::string whole(int width, int height) {
        return signature() + header(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)) +
               chunk("IDAT", compressed(rows(width, height))) + chunk("IEND", "");
    }

    static void write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

}  // namespace support
