/*
 * Refuses screenshots by logging the requested path and returning false, as this backend draws no
 * frames.
 */
#include "platform/render/null_render_backend.h"

#include "platform/core/log.h"

namespace platform {

bool NullRenderBackend::SaveScreenshot(const std::string& path) {
    Log::Errorf("No screenshot written to '{}': nothing is drawn without a display", path);
    return false;
}

}  // namespace platform
