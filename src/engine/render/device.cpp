/*
 * Carries draw lists, solids and full-picture filters to OpenGL ES. A caller first picks a target,
 * which fixes the viewport and whether y is flipped; the draw calls after it rely on that state.
 * Programs are linked on first use, and textures get their storage, and their waiting pixels, when
 * they are first bound. Textures keep their top row first while the window starts at the bottom,
 * so drawing into a texture is turned upside down. Everything here needs the context to be
 * current, the destructor included.
 */
#include "engine/render/device.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/content.h"
#include "engine/core/heap.h"

namespace engine {

namespace {

/// From GL_EXT_texture_format_BGRA8888. Windows are in this order, and software rasterisers are quickest with it.
constexpr GLenum kBgra = 0x80E1;

/// Left at their default, samplers give half floats, which keeps a software rasteriser off its quick path for
/// upright rectangles.
constexpr std::string_view kPrecision = "precision highp float; precision highp sampler2D;";

bool HasExtension(std::string_view name) {
    // Without a current context this gives null, and as the constructor asks before any other
    // drawing call, a missing context is reported here.
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all) throw Error("there is no OpenGL ES context to draw with");
    return std::string_view(all).find(name) != std::string_view::npos;
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetView(GLint location, const View& view, bool upsideDown) {
    // The flip is applied after the projection, so it mirrors the finished picture and leaves the
    // view itself alone.
    const Mat4 worldToClip = upsideDown ? glm::scale(Mat4(), Vec3(1, -1, 1)) * view.worldToClip : view.worldToClip;
    glUniformMatrix4fv(location, 1, GL_FALSE, &worldToClip[0].x);
}

template <class T>
void Upload(GLenum buffer, std::span<const T> items) {
    // Fills whichever buffer is bound to that target. For indices that depends on the bound vertex
    // array, so the right one must be bound first. The old contents are replaced as a whole, and
    // draws already issued still see them.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

// Tells the bound vertex array where a field lies in the bound vertex buffer. Bytes are passed on
// as 0..1, and other fields count as floats: a field of 8 bytes has 2 components.
template <class Vertex, class Field>
void DescribeAttribute(GLuint location, Field Vertex::*field) {
    constexpr bool kBytes = std::is_same_v<Field, Pixel>;
    const Vertex vertex{};
    const auto offset = reinterpret_cast<const char*>(&(vertex.*field)) - reinterpret_cast<const char*>(&vertex);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, sizeof(Field) / (kBytes ? 1 : sizeof(float)), kBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          kBytes, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

std::string_view ShaderFor(const DrawList::State& state) {
    // Dissolving comes first, so it wins whether or not there is a texture.
    if (state.dissolve > 0) return "dissolve";
    if (!state.texture) return "plain";
    return state.tinted ? "sprite" : "untinted";
}

void AttachShader(GLuint program, GLenum type, const std::string& file, int variant) {
    // The version must stand on the very first line. The last directive restarts the count, so
    // that line numbers in the compiler's messages match the shader's own file.
    const std::string source = fmt::format("#version 300 es\n#define VARIANT {}\n{}\n#line 1\n{}", variant, kPrecision,
                                           Content::Get().ReadText("shaders/" + file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 1024> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on for as long as the program it is attached to.
    glDeleteShader(shader);
    if (!compiled) throw Error("shaders/{}: {}", file, log.data());
}

GLuint Link(std::string_view vertexShader, std::string_view fragmentShader, int variant) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, fmt::format("{}.vert", vertexShader), variant);
    AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("{}.frag", fragmentShader), variant);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("shaders/{}.frag does not fit {}.vert", fragmentShader, vertexShader);
    return program;
}

}  // namespace

Viewport Viewport::Nearest(const Bounds& bounds) {
    // Rounding the edges instead of the size lets neighbours meet exactly. Spans 0.4 to 10.6 and
    // 10.6 to 20.4 become 0 to 11 and 11 to 20; rounding the second one's width of 9.8 to 10 would
    // make it a pixel too long.
    const Size corner = glm::round(bounds.min);
    return {corner, Size(glm::round(bounds.max)) - corner};
}

void Device::Stream::Create() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    // The vertex array is bound before the index buffer because it remembers that binding. All
    // three stay bound for the attribute calls that follow in the constructor.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Device::Stream::Release() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

Device::Device() : _format(HasExtension("GL_EXT_texture_format_BGRA8888") ? kBgra : GL_RGBA) {
    GiveBackLargeBlocks();

    _sprites.Create();
    DescribeAttribute(0, &DrawList::PackedVertex::position);
    DescribeAttribute(1, &DrawList::PackedVertex::uv);
    DescribeAttribute(2, &DrawList::PackedVertex::color);

    _solids.Create();
    DescribeAttribute(0, &SolidList::PackedVertex::position);
    DescribeAttribute(1, &SolidList::PackedVertex::normal);
    DescribeAttribute(2, &SolidList::PackedVertex::shade);
    DescribeAttribute(3, &SolidList::PackedVertex::albedo);

    // Colours are already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device() {
    // A program that is still in use would only be marked for deletion.
    glUseProgram(0);
    for (const auto& [key, program] : _programs) glDeleteProgram(program.name);
    for (Storage& storage : _storage) Release(storage);
    _sprites.Release();
    _solids.Release();
}

void Device::SetTarget(const Texture& target, const Viewport& viewport, Depth depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target, depth));
    // Viewports count y from the bottom, but the texture's first row is its top. In a target 100
    // high, a corner at 10 with a height of 30 starts at row 60.
    glViewport(viewport.corner.x, target.size.y - viewport.corner.y - viewport.size.y, viewport.size.x,
               viewport.size.y);
    Switch(GL_DEPTH_TEST, depth == Depth::With);
    _viewport = viewport;
    _targetHeight = target.size.y;
    _upsideDown = true;
}

void Device::SetWindowTarget(const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y);
    glDisable(GL_DEPTH_TEST);
    _viewport = viewport;
    _upsideDown = false;
}

void Device::Scissor(const Viewport& area) const {
    // An empty clip can come out with a negative size, which OpenGL would reject, leaving the
    // previous scissor in force.
    const Size size = glm::max(area.size, 0);
    glScissor(area.corner.x, _upsideDown ? _targetHeight - area.corner.y - size.y : area.corner.y, size.x, size.y);
}

void Device::Clear(Color color) {
    // Clearing ignores the viewport and heeds only the scissor, so that is what limits it. The
    // test stays on afterwards; each kind of draw sets it again for itself.
    glEnable(GL_SCISSOR_TEST);
    Scissor(_viewport);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawList& list) {
    if (list.Batches().empty()) return;

    // Binding the vertex array first sends the indices below to the sprites' own buffer.
    glBindVertexArray(_sprites.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _sprites.vertices);
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    // Sprites may be hidden by depth that is already there, but leave none of their own.
    glDepthMask(GL_FALSE);
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch.state, list.GetView());
        DrawIndexed(batch.firstIndex, batch.indexCount);
    }
}

void Device::Apply(const DrawList::State& state, const View& view) {
    const Program& program = Use("sprite", ShaderFor(state));
    SetView(program.worldToClip, view, _upsideDown);
    glUniform4f(program.settings, state.dissolveOrigin.x, state.dissolveOrigin.y, state.dissolve, 0);
    if (state.texture) Bind(*state.texture);
    // Opaque pictures skip blending, which saves reading back what lies beneath.
    Switch(GL_BLEND, !state.opaque);

    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        // The clip is given in world units on the plane z = 0. It is cut to the view before it is
        // rounded and moved to the viewport's corner, so it can't let drawing spill into a
        // neighbouring viewport.
        const Bounds clip{view.ToPixels({state.clip->min, 0}), view.ToPixels({state.clip->max, 0})};
        const Viewport area = Viewport::Nearest(clip.Intersection({Vec2(0), view.pixels}));
        Scissor({_viewport.corner + area.corner, area.size});
    }
}

void Device::DrawFaces(const SolidList& solids) {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Must precede the clear, which leaves the depth untouched while depth writes are off. The
    // scissor is off for a similar reason: the whole depth buffer is cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    glBindBuffer(GL_ARRAY_BUFFER, _solids.vertices);
    Upload(GL_ARRAY_BUFFER, solids.Vertices());
    // Faces are grouped by how many lamps they use, and each group has its own shader variant.
    // With 2 lamps the counts 0, 1 and 2 are tried; groups without faces are skipped.
    for (std::size_t lamps = 0; lamps <= solids.Lamps().size(); ++lamps) DrawSolids(solids, solids.Faces(lamps), lamps);
}

// Sends no vertices, but uses those that `DrawFaces` uploaded, so it must follow that call with
// the same list. Fringes are blended over the faces and leave the depth as it is.
void Device::DrawFringes(const SolidList& solids) {
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawSolids(solids, solids.Fringes(), solids.Lamps().size());
}

void Device::DrawSolids(const SolidList& solids, std::span<const SolidList::Index> indices, std::size_t lampCount) {
    if (indices.empty()) return;

    constexpr std::size_t kVectorsPerLamp = 3;
    // The lamps are passed as one flat run of vectors, 6 for 2 lamps, which works only while a
    // lamp is exactly three of them without padding.
    static_assert(sizeof(Lamp) == kVectorsPerLamp * sizeof(Vec4));
    const Program& program = Use("solid", "solid", static_cast<int>(lampCount));
    SetView(program.worldToClip, solids.GetView(), _upsideDown);
    if (lampCount > 0) {
        glUniform4fv(program.lamps, static_cast<GLsizei>(lampCount * kVectorsPerLamp), &solids.Lamps()[0].position.x);
    }
    glBindVertexArray(_solids.layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    DrawIndexed(0, indices.size());
}

void Device::DrawIndexed(std::size_t first, std::size_t count) {
    // The start is given in bytes into the bound index buffer: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(GLuint)));
    ++drawCalls;
}

void Device::Filter(std::string_view shader, const TextureRegion& source, Vec4 settings, int variant) {
    const Program& program = Use("filter", shader, variant);
    // A corner and an extent. The extent may be negative, as in the atlas, whose regions have
    // their bottom at the larger v.
    const Vec4 area(source.bottomLeft, source.topRight - source.bottomLeft);
    glUniform4fv(program.source, 1, &area.x);
    glUniform4fv(program.settings, 1, &settings.x);
    Bind(*source.texture);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // No vertex data is read: the vertex shader has only the number of the vertex to go by.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

Bitmap Device::Read(const Viewport& viewport) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    Bitmap bitmap(viewport.size);
    glReadPixels(viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The window's bottom row came first.
    const auto rows = bitmap.pixels.begin();
    // Swaps rows from the outside in; with an odd height the middle one stays where it is.
    for (int y = 0; y < viewport.size.y / 2; ++y) {
        std::swap_ranges(rows + y * viewport.size.x, rows + (y + 1) * viewport.size.x,
                         rows + (viewport.size.y - 1 - y) * viewport.size.x);
    }
    // The window's own alpha means nothing for the picture, which is made opaque.
    for (Pixel& pixel : bitmap.pixels) pixel[3] = 255;
    return bitmap;
}

void Device::Flush() {
    glFlush();
}

void Device::Finish() {
    glFinish();
}

void Device::ReleaseUnused() {
    const auto released = std::erase_if(_storage, [](Storage& storage) {
        // The names must be given back by hand before the entry goes, since dropping a storage
        // doesn't delete them.
        if (!storage.owner) Release(storage);
        return !storage.owner;
    });
    if (released > 0) TrimHeap();
}

std::size_t Device::TextureBytes() const {
    std::size_t bytes = 0;
    // Counts colour only; depth buffers are left out.
    for (const Storage& storage : _storage) bytes += sizeof(Pixel) * storage.size.x * storage.size.y;
    return bytes;
}

const Device::Program& Device::Use(std::string_view vertexShader, std::string_view fragmentShader, int variant) {
    // The key leaves out the vertex shader, so a fragment shader must always be paired with the
    // same one. A new entry has the name 0 and is linked below.
    Program& program = _programs[{fragmentShader, variant}];
    if (program.name == 0) {
        const GLuint name = Link(vertexShader, fragmentShader, variant);
        // A uniform that the program lacks gets the location -1, which OpenGL ignores when it is
        // set. That lets all programs share one set of fields.
        program = {name, glGetUniformLocation(name, "worldToClip"), glGetUniformLocation(name, "settings"),
                   glGetUniformLocation(name, "source"), glGetUniformLocation(name, "lamps")};
    }
    glUseProgram(program.name);
    return program;
}

Device::Storage& Device::Bind(const Texture& texture) {
    const auto found = std::ranges::find(_storage, Ref(&texture), &Storage::owner);
    Storage& storage = found != _storage.end() ? *found : _storage.emplace_back(Storage{&texture});
    // A texture whose size has changed starts over with undefined contents, so whoever resizes it
    // must write its pictures again.
    if (storage.size != texture.size) Allocate(storage, texture);
    glBindTexture(GL_TEXTURE_2D, storage.texture);

    // Waiting pictures go out in the order they were written, so a later one covers an earlier
    // one. Swapping red and blue in place does no harm, as the list is emptied afterwards.
    for (auto& [corner, bitmap] : texture._unsent) {
        if (_format == kBgra) {
            for (Pixel& pixel : bitmap.pixels) std::swap(pixel[0], pixel[2]);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, _format, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    texture._unsent.clear();
    return storage;
}

void Device::Allocate(Storage& storage, const Texture& texture) const {
    Release(storage);
    // Also resets the framebuffer names to 0, so that they are made anew for the new texture when
    // next needed.
    storage = {&texture, texture.size};
    glGenTextures(1, &storage.texture);
    glBindTexture(GL_TEXTURE_2D, storage.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(_format), texture.size.x, texture.size.y, 0, _format,
                 GL_UNSIGNED_BYTE, nullptr);

    const GLint wrap = texture._edges == Texture::Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
    // The default filter expects mipmaps, and without them the texture would count as incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

Device::Name Device::FramebufferOf(const Texture& texture, Depth depth) {
    Storage& storage = Bind(texture);
    // A texture must not stay bound for sampling while it is being drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    // With and without depth are separate framebuffers over the same colour texture, each made
    // when first asked for.
    Name& framebuffer = depth == Depth::With ? storage.depthFramebuffer : storage.framebuffer;
    if (framebuffer != 0) return framebuffer;

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.texture, 0);
    if (depth == Depth::With) {
        glGenRenderbuffers(1, &storage.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, storage.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.size.x, texture.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, storage.depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics device cannot draw into a picture of {}x{}", texture.size.x, texture.size.y);
    }
    return framebuffer;
}

// Names of 0 are ignored, so a storage may be only partly filled. The names are not reset here:
// the caller has to overwrite or drop the storage.
void Device::Release(Storage& storage) {
    glDeleteFramebuffers(1, &storage.framebuffer);
    glDeleteFramebuffers(1, &storage.depthFramebuffer);
    glDeleteRenderbuffers(1, &storage.depthBuffer);
    glDeleteTextures(1, &storage.texture);
}

}  // namespace engine
