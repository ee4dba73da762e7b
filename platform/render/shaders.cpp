#include "platform/render/shaders.h"

#include <string>

namespace engine::render {
namespace {

// Lighting is worked out per vertex (primitives' large flat faces are grids, so a point light's
// pool still shows on them): software rasterisers pay for every pixel of a backdrop, and lit per
// pixel it would cost more than its texture read. Only smooth surfaces add a per-pixel highlight.
//
// Two-sided: a face seen from behind is lit as if it faced the camera, so flat shapes such as
// quads and planes read the same from either side.
//
// One directional light and one point light (colour 0 when there is none), whose reach fades
// smoothly to nothing at its range.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uPointPos;
uniform vec3 uPointColor;
uniform float uPointRange;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 n = normalize(mat3(transpose(inverse(uModel))) * aNormal);
    if (dot(n, uCameraPos - vWorld) < 0.0) n = -n;
    vNormal = n;
    vUv = aUv * uUvScale + uUvOffset;
    vec3 toPoint = uPointPos - vWorld;
    float reach = clamp(1.0 - dot(toPoint, toPoint) / (uPointRange * uPointRange), 0.0, 1.0);
    vLight = uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0) +
             uPointColor * reach * reach * max(dot(n, normalize(toPoint)), 0.0);
    gl_Position = uViewProj * world;
}
)";

// Colours are straight alpha, textures premultiplied (so filtering next to a clear pixel does
// not darken the edge); all programs put out premultiplied colour.
//
// Matte surfaces, nearly everything, take the vertex light as it is: the cheapest pixel there
// is besides the texture read.
constexpr const char* kMatteFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uLit;
out vec4 fragColor;
void main() {
    vec4 base = vec4(uColor.rgb * uColor.a, uColor.a) * texture(uTexture, vUv);
    fragColor = vec4(mix(base.rgb, base.rgb * vLight, uLit), base.a);
}
)";

// Smooth surfaces add a highlight of each light (Blinn-Phong, narrower and brighter as
// smoothness grows) on top of the base colour, so a dark glossy drop still shows a white glint.
constexpr const char* kGlossyFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uPointPos;
uniform vec3 uPointColor;
uniform float uPointRange;
uniform float uLit;
uniform float uSmoothness;
uniform vec3 uCameraPos;
out vec4 fragColor;
float Highlight(vec3 n, vec3 toLight, vec3 toEye) {
    float exponent = mix(4.0, 120.0, uSmoothness * uSmoothness);
    float facing = max(dot(n, normalize(toLight + toEye)), 0.0);
    return uSmoothness * pow(facing, exponent);
}
void main() {
    vec4 base = vec4(uColor.rgb * uColor.a, uColor.a) * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPos - vWorld);
    vec3 toPoint = uPointPos - vWorld;
    float reach = clamp(1.0 - dot(toPoint, toPoint) / (uPointRange * uPointRange), 0.0, 1.0);
    float sun = float(dot(n, -uLightDir) > 0.0);
    vec3 glint = uLightColor * sun * Highlight(n, -uLightDir, toEye) +
                 uPointColor * reach * reach * Highlight(n, normalize(toPoint), toEye);
    fragColor = vec4(mix(base.rgb, base.rgb * vLight + glint * base.a, uLit), base.a);
}
)";

constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

constexpr const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb * vColor.a, vColor.a) * texture(uTexture, vUv); }
)";

Result<GlShader> Compile(GLenum stage, const char* source) {
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    GLint ok = 0;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader.get(), sizeof log, nullptr, log);
    return Error{std::string("shader does not compile: ") + log};
}

Result<GlProgram> Link(const char* vertexSource, const char* fragmentSource) {
    Result<GlShader> vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Error{vertex.error()};
    Result<GlShader> fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) return Error{fragment.error()};
    GlProgram program(glCreateProgram());
    glAttachShader(program.get(), vertex.value().get());
    glAttachShader(program.get(), fragment.value().get());
    glLinkProgram(program.get());
    GLint ok = 0;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    char log[1024] = {};
    glGetProgramInfoLog(program.get(), sizeof log, nullptr, log);
    return Error{std::string("shader program does not link: ") + log};
}

Result<LitProgram> BuildLitProgram(const char* fragment) {
    Result<GlProgram> linked = Link(kLitVertex, fragment);
    if (!linked) return Error{linked.error()};
    LitProgram lit;
    lit.program = std::move(linked).value();
    const GLuint p = lit.program.get();
    lit.model = glGetUniformLocation(p, "uModel");
    lit.viewProj = glGetUniformLocation(p, "uViewProj");
    lit.color = glGetUniformLocation(p, "uColor");
    lit.texture = glGetUniformLocation(p, "uTexture");
    lit.lightDir = glGetUniformLocation(p, "uLightDir");
    lit.lightColor = glGetUniformLocation(p, "uLightColor");
    lit.pointPos = glGetUniformLocation(p, "uPointPos");
    lit.pointColor = glGetUniformLocation(p, "uPointColor");
    lit.pointRange = glGetUniformLocation(p, "uPointRange");
    lit.smoothness = glGetUniformLocation(p, "uSmoothness");
    lit.uvScale = glGetUniformLocation(p, "uUvScale");
    lit.uvOffset = glGetUniformLocation(p, "uUvOffset");
    lit.ambient = glGetUniformLocation(p, "uAmbient");
    lit.lit = glGetUniformLocation(p, "uLit");
    lit.cameraPos = glGetUniformLocation(p, "uCameraPos");
    return lit;
}

}  // namespace

Result<LitProgram> BuildMatteProgram() {
    return BuildLitProgram(kMatteFragment);
}

Result<LitProgram> BuildGlossyProgram() {
    return BuildLitProgram(kGlossyFragment);
}

Result<UnlitProgram> BuildUnlitProgram() {
    Result<GlProgram> linked = Link(kUnlitVertex, kUnlitFragment);
    if (!linked) return Error{linked.error()};
    UnlitProgram unlit;
    unlit.program = std::move(linked).value();
    unlit.viewProj = glGetUniformLocation(unlit.program.get(), "uViewProj");
    unlit.texture = glGetUniformLocation(unlit.program.get(), "uTexture");
    return unlit;
}

}  // namespace engine::render
