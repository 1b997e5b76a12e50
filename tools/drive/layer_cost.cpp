/*
 * Measures what one full-screen blended layer costs by timing frames with one layer and with nine.
 * UseProgram and BindTexture leave their objects bound in the GL context, and TimeFrame draws with
 * whatever is bound, so both must run before it. MeasureLayerCost takes the difference over many
 * rounds and returns the median.
 */
#include "drive/layer_cost.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/error.h"
#include "engine/host/window.h"

// Plain GL, so that no change to the engine's renderer can move the yardstick.

namespace drive {
namespace {

constexpr int kExtraLayers = 8;
// Odd, so that the sorted costs have a true middle: index 15, with 15 on either side.
constexpr int kRounds = 31;
constexpr int kTextureSide = 256;

// Needs no vertex buffer: the ids 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), which become the
// corners of the screen.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void BindTexture() {
    const std::vector<std::uint8_t> translucent(kTextureSide * kTextureSide * 4, 128);
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 translucent.data());
    // The default filter expects mipmaps, and without them a texture with a single level would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

double TimeFrame(int layers) {
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < layers; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits for the GPU to finish, or the clock would time little more than the queueing of
    // commands.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double MeasureLayerCost(engine::Size screen) {
    const engine::Window window = engine::Window::Offscreen(screen);
    UseProgram();
    BindTexture();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    TimeFrame(1);  // The first draw compiles the shaders.

    std::array<double, kRounds> costs;
    // The subtraction cancels the clear, the finish and the first layer: 5 ms against 1 ms makes
    // 0.5 ms a layer.
    for (double& cost : costs) cost = (TimeFrame(1 + kExtraLayers) - TimeFrame(1)) / kExtraLayers;
    // Errors stay recorded until they are asked for, so this also catches a program that did not
    // link, which glUseProgram refuses.
    if (glGetError() != GL_NO_ERROR) throw engine::Error("cannot measure the cost of a layer");
    std::ranges::sort(costs);
    return costs[kRounds / 2];
}

}  // namespace drive
