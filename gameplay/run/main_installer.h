#pragma once
// The game scene's injection root: binds the gameplay components as single instances. The
// gallery, gold and painting-condition components join when their parts arrive.

#include "platform/di/scene_installer.h"

class MainInstaller : public engine::di::SceneInstaller {
  protected:
    void InstallBindings() override;
};
