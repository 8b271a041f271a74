#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

// Fixture for the resource tests: a fresh temporary folder holding a resource root
// ("root", searched through "src/" then "res/") and a writable folder ("writable"),
// empty caches, and the warnings written to the log collected in `warnings`.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-res-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        root = base / "root";
        writable = base / "writable";
        std::filesystem::create_directories(root / "src");
        std::filesystem::create_directories(root / "res");
        std::filesystem::create_directories(writable);

        engine::FileUtils::resetForTests();
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(root.string());
        files.addSearchPath("src/");
        files.addSearchPath("res/");
        files.setWritablePath(writable.string());
        engine::TextureCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();

        previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }

    void TearDown() override {
        engine::Log::setSink(previousSink);
        engine::TextureCache::instance().removeAll();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::FileUtils::resetForTests();
        std::error_code ec;
        std::filesystem::remove_all(base, ec);
    }

    // Writes a width x height PNG at `file`: the top `transparentRows` rows fully
    // transparent, the rest opaque red.
    static void writePng(const std::filesystem::path& file, int width, int height,
                         int transparentRows = 0) {
        std::filesystem::create_directories(file.parent_path());
        cairo_surface_t* surface = makeSurface(width, height, transparentRows);
        ASSERT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
    }

    // The same picture as an ARGB32 surface; the caller destroys it.
    static cairo_surface_t* makeSurface(int width, int height, int transparentRows = 0) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 1, 0, 0, 1);
        cairo_rectangle(cr, 0, transparentRows, width, height - transparentRows);
        cairo_fill(cr);
        cairo_destroy(cr);
        return surface;
    }

    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path base;
    std::filesystem::path root;
    std::filesystem::path writable;
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};
