#pragma once
// An append-only file of JSON lines written on a worker thread, so the frame never waits on the
// disk. Each line goes out in one write() with its newline, and a write cut short is cut back,
// so the file only ever holds whole lines; a file that ends in a torn line (a power cut) is cut
// back to its last whole line when first opened. At `maxBytes` the file becomes NAME.1
// (replacing the older one) and a fresh one begins. A file that cannot be written costs one
// warning naming it; its lines are dropped until a write succeeds again.

#include "platform/engine/worker.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::sdk {

class JsonLinesFile {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{10} * 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
    // Writes what is queued, then closes.
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Any thread. `line` holds no newline.
    void Append(std::string line);
    // Blocks until every appended line is written (or dropped).
    void Flush();

    const std::filesystem::path& path() const { return path_; }

  private:
    // Worker thread only, from here on.
    void Write(const std::string& line);
    bool EnsureOpen();
    void Rotate();
    void Close();
    void Fail(const char* what, int error);
    void Fail(const char* what, const std::string& reason);

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    bool failing_ = false;  // warned already; warn again only after a success
    Worker worker_;         // last: joined before the fields it uses go
};

}  // namespace engine::sdk
