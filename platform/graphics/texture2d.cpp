/*
 * Loads image files into RGBA pixels held bottom row first, and reads and writes those pixels.
 * Both file entry points go through Open and then CheckedSize, so the size limit is applied before
 * LoadFromFile decodes from the same open file. Fail logs an error where it arises, and the
 * callers above pass it on without logging again. Writing pixels leaves the version alone, so a
 * change to an uploaded texture needs Apply() after it.
 */
#include "platform/graphics/texture2d.h"

#include "platform/engine/file_open.h"
#include "platform/engine/log.h"

#include <stdio.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

namespace engine {
namespace {

uint8_t ToByte(float channel) {
    // Clamping first keeps the result within a byte, and lround goes to the nearest step: 0.5
    // becomes 127.5 and then 128, while 1.5 becomes 255.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

struct StbImageDeleter {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

Error Fail(const std::string& path, const std::string& reason) {
    std::string message = "cannot read image " + path + ": " + reason;
    LogError(message);
    return Error{std::move(message)};
}

// Width and height from a PNG's IHDR chunk, or nothing when `file` is no PNG. stb_image refuses
// an image it finds too large as an "unknown image type"; this says what is wrong with it.
std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(std::FILE* file) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24];
    const long start = std::ftell(file);
    const size_t got = std::fread(header, 1, sizeof header, file);
    // Every outcome, a short read included, puts the position back, because stb_image must read
    // the same file from its start.
    std::fseek(file, start, SEEK_SET);
    if (got < sizeof header || !std::equal(std::begin(kSignature), std::end(kSignature), header))
        return std::nullopt;
    auto word = [&](int at) {
        // PNG numbers have their high byte first: 0, 0, 4, 0 reads as 1024. Widening each byte
        // before the shift keeps a high top byte out of an int's sign bit.
        return uint32_t{header[at]} << 24 | uint32_t{header[at + 1]} << 16 |
               uint32_t{header[at + 2]} << 8 | uint32_t{header[at + 3]};
    };
    return std::pair{word(16), word(20)};
}

// Empty when both sides lie in 1..maxSide.
std::string SizeProblem(uint64_t width, uint64_t height, int maxSide) {
    // Comparing in 64 bits keeps every 32-bit PNG size intact, and a negative int from a caller
    // would turn into a huge value and be refused.
    const auto limit = static_cast<uint64_t>(maxSide);
    if (width > 0 && height > 0 && width <= limit && height <= limit) return {};
    return "it is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; an image may be 1 to " + std::to_string(maxSide) + " pixels on a side";
}

// The size of the image `file` holds, checked before anything is decoded; the file's position
// is left where it was.
Result<std::pair<int, int>> CheckedSize(std::FILE* file, const std::string& path, int maxSide) {
    // A PNG that passes here still goes through stb_image's own header check below; for other
    // formats that later check is the only one.
    if (auto png = PngHeaderSize(file)) {
        std::string problem = SizeProblem(png->first, png->second, maxSide);
        if (!problem.empty()) return Fail(path, problem);
    }
    int width = 0, height = 0, channels = 0;
    // stbi_info_from_file restores the file position, which lets LoadFromFile decode from the same
    // handle.
    if (!stbi_info_from_file(file, &width, &height, &channels)) {
        return Fail(path, stbi_failure_reason());
    }
    std::string problem =
        SizeProblem(static_cast<uint64_t>(width), static_cast<uint64_t>(height), maxSide);
    if (!problem.empty()) return Fail(path, problem);
    return std::pair{width, height};
}

// A pipe in a picture's place must not hang the start, nor a device be read.
Result<File> Open(const std::string& path) {
    OpenFailure failure;
    std::optional<OpenedFile> opened = OpenFile(path, FileAccess::Read, failure);
    if (!opened) return Fail(path, failure.reason);
    File file(::fdopen(opened->handle.get(), "rb"));
    if (!file) return Fail(path, std::strerror(errno));
    // Once fdopen succeeds the FILE owns the descriptor, so the handle must let go or it would be
    // closed twice. Releasing only after the check leaves it with `opened` when fdopen fails.
    opened->handle.Release();
    return file;
}

}  // namespace

Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(const Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {
    assert(width > 0 && height > 0 && "a texture needs a positive width and height");
}

Result<std::pair<int, int>> Texture2D::ReadSize(const std::string& path, int maxSide) {
    Result<File> file = Open(path);
    if (!file) return Error{file.error()};
    return CheckedSize(file.value().get(), path, maxSide);
}

Result<std::shared_ptr<Texture2D>> Texture2D::LoadFromFile(const std::string& path, int maxSide) {
    Result<File> opened = Open(path);
    if (!opened) return Error{opened.error()};
    Result<std::pair<int, int>> size = CheckedSize(opened.value().get(), path, maxSide);
    if (!size) return Error{size.error()};
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file stores, so each decoded pixel matches
    // the four bytes of a Color32.
    std::unique_ptr<stbi_uc, StbImageDeleter> decoded(
        stbi_load_from_file(opened.value().get(), &width, &height, &channels, 4));
    if (!decoded) return Fail(path, stbi_failure_reason());
    auto texture = std::make_shared<Texture2D>(width, height);
    // Files store the top row first; textures keep the bottom row first.
    const auto rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // Rows are flipped while copying: with height 3, row 0 takes decoded row 2 and row 2 takes
        // decoded row 0.
        const stbi_uc* source = decoded.get() + static_cast<size_t>(height - 1 - row) * rowBytes;
        std::copy_n(
            source, rowBytes,
            reinterpret_cast<uint8_t*>(texture->pixels_.data() + static_cast<size_t>(row) * width));
    }
    const size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // The folder part is cut first so that a dot in it cannot count. "ui/icon.big.png" gives
    // "icon.big", and a name without a dot is kept whole.
    texture->name = file.substr(0, file.find_last_of('.'));
    return texture;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows lie end to end: at width 4, pixel (1, 2) is index 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(GetPixel32(x, y));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    // Dropped rather than clamped as reads are, so drawing past the border does not smear colour
    // along the edge pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    SetPixel32(x, y, ToColor32(color));
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    assert(pixels.size() == pixels_.size() && "SetPixels32 needs exactly width × height pixels");
    // The copy runs for the input's length and never resizes the storage, so the sizes have to
    // match.
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::Fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

}  // namespace engine
