/*
 * Starts a web request and saves its body to disk from the completion callback. The caller gets
 * the request back at once, while failures of the transfer or of the write are only logged.
 */
#include "core/catalogue/download_service.h"

#include "platform/engine/engine.h"
#include "platform/engine/file_open.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"

#include <system_error>

namespace Kivomar::Framework {
namespace {

namespace fs = std::filesystem;

// The result tells only whether ReplaceFile succeeded; an error from creating the parent folders
// is not reported separately.
bool WriteWhole(const engine::WebRequest& request, const fs::path& filename) {
    std::error_code error;
    if (filename.has_parent_path()) fs::create_directories(filename.parent_path(), error);
    const auto& bytes = request.bytes();
    return engine::ReplaceFile(filename,
                               {reinterpret_cast<const char*>(bytes.data()), bytes.size()})
        .ok();
}

}  // namespace

std::shared_ptr<engine::WebRequest> DownloadService::DownloadFile(const std::string& url,
                                                                  const fs::path& filename) {
    auto request = engine::WebRequest::Get(engine(), url);
    const engine::Ref<DownloadService> self(*this);
    // The request is captured as a raw pointer because a shared one, held by the request's own
    // callback, would keep it alive in a cycle.
    request->OnCompleted([self, request = request.get(), url, filename] {
        if (!self) return;  // aborted: the service went with its object
        if (!request->succeeded()) {
            engine::LogError("download of " + url + " failed: " + request->error());
        } else if (!WriteWhole(*request, filename)) {
            engine::LogError("download of " + url + ": cannot write " + filename.string());
        }
    });
    return request;
}

}  // namespace Kivomar::Framework
