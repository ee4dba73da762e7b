#pragma once
// The menu scene's injection root: binds the gallery's pieces as single instances, each only
// where the scene has one (the unlock conditions join the paintings when the gallery starts,
// after the bindings are made). Gold and the skin shop add their bindings here.

#include "platform/di/scene_installer.h"

class GalleryInstaller : public engine::di::SceneInstaller {
  protected:
    void InstallBindings() override;
};
