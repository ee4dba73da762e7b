#pragma once
// Services that want a call once the registry holds every service.

namespace Kivomar::HarborSDK {

class IStartup {
  public:
    virtual ~IStartup() = default;
    virtual void Startup() = 0;
};

}  // namespace Kivomar::HarborSDK
