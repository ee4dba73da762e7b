#pragma once
// The wall-clock time the SDK stand-ins stamp their lines with: seconds since the epoch, with
// milliseconds.

namespace engine::sdk {

double WallSeconds();

}  // namespace engine::sdk
