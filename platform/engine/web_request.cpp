/*
 * Turns a URL into a path, reads the file on the worker thread and posts the result back, so the
 * request's fields are filled and completed on the main thread. Both lambdas hold the shared
 * pointer, which keeps the request alive even if the caller drops it.
 */
#include "platform/engine/web_request.h"

#include "platform/engine/engine.h"
#include "platform/engine/file_io.h"

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "%20" becomes 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after it
        // is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace

std::string PathFromUrl(const std::string& url) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.rfind(kFileScheme, 0) == 0)
        return PercentDecode(std::string_view(url).substr(kFileScheme.size()));
    if (url.find("://") != std::string::npos) return {};
    return url;
}

std::shared_ptr<WebRequest> WebRequest::Get(Engine& engine, std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    const std::string path = PathFromUrl(request->url_);
    if (path.empty()) {
        request->error_ = "unsupported URL \"" + request->url_ + "\": only files can be requested";
        // The request is already complete when the caller receives it, and the worker is not
        // involved.
        request->Complete();
        return request;
    }
    MainThreadQueue& mainThread = engine.mainThread();
    engine.worker().Post([request, path, &mainThread] {
        auto read = ReadFileBytes(path);
        mainThread.Post([request, read = std::move(read)]() mutable {
            if (read.ok()) {
                request->bytes_ = std::move(read).value();
            } else {
                request->error_ = read.error();
            }
            // Comes last, so that whoever sees the request done finds its bytes or error in place.
            request->Complete();
        });
    });
    return request;
}

}  // namespace engine
