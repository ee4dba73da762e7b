#pragma once
// The programs the renderer draws with: lit meshes, matte or glossy (the glossy one adds
// per-pixel highlights), and unlit vertex-coloured triangles (sprites, trails, particles, UI).

#include "platform/engine/result.h"
#include "platform/render/gl_handles.h"

namespace engine::render {

struct LitProgram {
    GlProgram program;
    GLint model = -1, viewProj = -1, color = -1, texture = -1, lightDir = -1, lightColor = -1,
          pointPos = -1, pointColor = -1, pointRange = -1, ambient = -1, lit = -1, smoothness = -1,
          uvScale = -1, uvOffset = -1, cameraPos = -1;
};

struct UnlitProgram {
    GlProgram program;
    GLint viewProj = -1, texture = -1;
};

// Vertex attribute slots shared by both programs' meshes.
inline constexpr GLuint kPositionSlot = 0;
inline constexpr GLuint kNormalSlot = 1;  // lit meshes
inline constexpr GLuint kColorSlot = 1;   // unlit triangles
inline constexpr GLuint kUvSlot = 2;

Result<LitProgram> BuildMatteProgram();
Result<LitProgram> BuildGlossyProgram();
Result<UnlitProgram> BuildUnlitProgram();

}  // namespace engine::render
