#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/solid_list.h"

namespace engine {

/// A rectangle of whole pixels, counted from the bottom left.
struct Viewport {
    static Viewport Nearest(const Bounds& bounds);

    Size corner;
    Size size;

    bool operator==(const Viewport&) const = default;
};

/// Carries out drawing with OpenGL ES 3. Nothing else calls GL. It needs a current context all its life.
///
/// It draws into textures upside down, as GL sees it, so that they hold their top row first as a window does.
class Device {
public:
    enum class Depth { Without, With };

    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// What follows is drawn into this part of the texture.
    void SetTarget(const Texture& target, const Viewport& viewport, Depth depth = Depth::Without);

    /// What follows is drawn into this part of the window, without depth.
    void SetWindowTarget(const Viewport& viewport);

    /// Fills the viewport with an opaque colour.
    void Clear(Color color);

    /// Hidden by the solids drawn before, if the target has depth.
    void Draw(const DrawList& list);

    /// Draws the faces, into a target with depth. The fringes follow when what is behind them has been drawn.
    void DrawFaces(const SolidList& solids);
    void DrawFringes(const SolidList& solids);

    /// Fills the viewport by running the fragment shader of that name over a region.
    void Filter(std::string_view shader, const TextureRegion& source, Vec4 settings, int variant = 0);

    /// What the window shows in that part of it.
    Bitmap Read(const Viewport& viewport);

    /// Lets the rasteriser start on what has been drawn so far, while this thread goes on to the rest.
    void Flush();

    void Finish();

    /// Frees what belonged to textures that are gone.
    void ReleaseUnused();

    /// The memory that textures take up.
    std::size_t TextureBytes() const;

    int drawCalls = 0;

private:
    using Name = unsigned;

    struct Program {
        Name name = 0;
        int worldToClip = -1;
        int settings = -1;
        int source = -1;
        int lamps = -1;
    };

    /// What stands for a texture on the device.
    struct Storage {
        Ref<const Texture> owner;
        Size size;
        Name texture = 0;
        Name framebuffer = 0;
        Name depthFramebuffer = 0;
        Name depthBuffer = 0;
    };

    /// Buffers that are filled anew for each draw, and their layout.
    struct Stream {
        void Create();
        void Release();

        Name layout = 0;
        Name vertices = 0;
        Name indices = 0;
    };

    const Program& Use(std::string_view vertexShader, std::string_view fragmentShader, int variant = 0);
    void Apply(const DrawList::State& state, const View& view);
    void DrawSolids(const SolidList& solids, std::span<const SolidList::Index> indices, std::size_t lampCount);
    void Scissor(const Viewport& area) const;
    void DrawIndexed(std::size_t first, std::size_t count);

    /// Also brings the texture up to date.
    Storage& Bind(const Texture& texture);
    Name FramebufferOf(const Texture& texture, Depth depth);
    void Allocate(Storage& storage, const Texture& texture) const;
    static void Release(Storage& storage);

    std::map<std::tuple<std::string_view, int>, Program> _programs;
    std::vector<Storage> _storage;
    Stream _sprites;
    Stream _solids;
    Name _format;
    Viewport _viewport;
    int _targetHeight = 0;
    bool _upsideDown = true;
};

}  // namespace engine
