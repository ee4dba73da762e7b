#include "platform/render/shaders.h"

#include <string>

namespace engine::render {
namespace {

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec2 uUvScale;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vUv = aUv * uUvScale;
    gl_Position = uViewProj * world;
}
)";

// Colours are straight alpha, textures premultiplied (so filtering next to a clear pixel does
// not darken the edge); both programs put out premultiplied colour.
//
// Two-sided: a face seen from behind is lit as if it faced the camera, so flat shapes such as
// quads and planes read the same from either side.
//
// One directional light and one point light (colour 0 when there is none), whose reach fades
// smoothly to nothing at its range. Smooth surfaces add a highlight of each light (Blinn-Phong,
// narrower and brighter as smoothness grows), on top of the base colour, so a dark glossy drop
// still shows a white glint.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uPointPos;
uniform vec3 uPointColor;
uniform float uPointRange;
uniform vec3 uAmbient;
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
    if (dot(n, toEye) < 0.0) n = -n;
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 toPoint = uPointPos - vWorld;
    float reach = clamp(1.0 - dot(toPoint, toPoint) / (uPointRange * uPointRange), 0.0, 1.0);
    vec3 toPointDir = normalize(toPoint);
    vec3 point = uPointColor * reach * reach;
    vec3 light = uAmbient + uLightColor * diffuse + point * max(dot(n, toPointDir), 0.0);
    vec3 glint = uLightColor * Highlight(n, -uLightDir, toEye) * float(diffuse > 0.0) +
                 point * Highlight(n, toPointDir, toEye);
    vec3 lit = base.rgb * light + glint * base.a;
    fragColor = vec4(mix(base.rgb, lit, uLit), base.a);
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

}  // namespace

Result<LitProgram> BuildLitProgram() {
    Result<GlProgram> linked = Link(kLitVertex, kLitFragment);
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
    lit.ambient = glGetUniformLocation(p, "uAmbient");
    lit.lit = glGetUniformLocation(p, "uLit");
    lit.cameraPos = glGetUniformLocation(p, "uCameraPos");
    return lit;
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
