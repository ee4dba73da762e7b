/*
 * Turns RGBA pixels into PNG bytes held in memory, and separately puts byte vectors on disk. With
 * stb's stdio layer compiled out, the encoder hands over its output through the Append callback,
 * piece by piece, and the disk work is left to WriteFile.
 */
#include "tools/common/png_file.h"

#include <cassert>
#include <cstdio>
#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace tools {
namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    assert(rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4 &&
           "EncodePng needs width * height RGBA pixels");
    stbi_write_png_compression_level = 9;
    std::vector<uint8_t> out;
    stbi_write_png_to_func(Append, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path target(path);
    // A bare file name has no parent, so there is no folder to create.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    // Writing to a stream that failed to open does nothing and keeps the error, so the test below
    // catches that case too.
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace tools
