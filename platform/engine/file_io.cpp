/*
 * Loads whole files as bytes, text or JSON and reports a failure as error text that begins with
 * the path or source name. The JSON reader calls the text reader, which calls the byte reader, so
 * the refusal of non-files and the size cap hold for all three. The upper levels pass a lower
 * error on unchanged, since the path is already in it.
 */
#include "platform/engine/file_io.h"

#include "platform/engine/file_open.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// One decimal is kept: 1572864 bytes reads "1.5 MiB".
std::string MebibyteText(std::uintmax_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024 * 1024));
    return text;
}

}  // namespace

Result<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes) {
    OpenFailure failure;
    std::optional<OpenedFile> file = OpenFile(path, FileAccess::Read, failure);
    if (!file) {
        return Error{path.string() + (failure.notAFile ? ": " : ": cannot open: ") +
                     failure.reason};
    }
    // Refuses early, before anything is read, and can name the real size. A file that grows after
    // the open passes here and is stopped by the count in ReadAll.
    if (file->size > maxBytes) {
        return Error{path.string() + ": is " + MebibyteText(file->size) + ", larger than the " +
                     MebibyteText(maxBytes) + " a content file may hold"};
    }
    auto bytes = ReadAll(file->handle.get(), file->size, maxBytes);
    if (!bytes) return Error{path.string() + ": read failed (" + bytes.error() + ")"};
    return std::move(bytes).value();
}

Result<std::string> ReadFileText(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes.ok()) return Error{bytes.error()};
    return std::string(bytes.value().begin(), bytes.value().end());
}

Result<nlohmann::json> ParseJson(std::string_view text, const std::string& source) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte is 1-based and points just past the offending character.
        const size_t offset = e.byte > 0 ? std::min<size_t>(e.byte - 1, text.size()) : 0;
        size_t line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        // Drop the library's own "[json.exception.parse_error.101] parse error at line 1, ..."
        // prefix.
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        return Error{source + ": line " + std::to_string(line) + ", column " +
                     std::to_string(column) + ": " + what};
    }
}

Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& path) {
    auto text = ReadFileText(path);
    if (!text.ok()) return Error{text.error()};
    return ParseJson(text.value(), path.string());
}

}  // namespace engine
