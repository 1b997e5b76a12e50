/*
 * Builds all services in one struct, registers the component types, and drives everything through
 * a frame in a fixed order. Each frame starts with the clock, object starts and pointer input,
 * then takes the fixed physics steps that are due. Updates, tweens, cameras and layouts follow,
 * then drawing if asked for, and last the clean-up and scene changes. Services work on shared
 * state, so moving a call in `Frame` changes what the later ones see.
 */
#include "engine/engine.h"

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/audio/audio.h"
#include "engine/audio/playlist.h"
#include "engine/audio/sound_bank.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/parallax.h"
#include "engine/camera/smooth_path.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/input/move_input.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/picking.h"
#include "engine/physics/shape_colliders.h"
#include "engine/physics/tile_map_collider_2d.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/world_text.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace engine {

/// In order of dependence: each may use those above it, and is destroyed before them.
struct Engine::Services {
    // Moves the environment, folders and documents out of `settings`, so the caller must not use
    // those again. Members are built in the order they are declared below, whatever the order of
    // this list.
    explicit Services(EngineSettings& settings)
        : application(std::move(settings.environment)),
          screen(settings.screenSize),
          random(settings.seed),
          content(std::move(settings.contentFolders), std::move(settings.documentsAhead)),
          fonts(settings.fontFamily),
          graphics(settings.graphics),
          audio(settings.audio) {}

    Application application;
    Screen screen;
    Clock clock;
    Random random;
    Content content;
    Fonts fonts;
    Assets assets;
    Graphics graphics;
    GlyphCache glyphs;
    Mixer mixer;
    Audio audio;
    Registry registry;
    Input input;
    Physics2D physics;
    Picking picking;
    CameraRig cameras;
    Ui ui;
    Tweens tweens;
    World world;
    Scenes scenes;
};

Engine::Engine(EngineSettings settings) : _services(std::make_unique<Services>(settings)) {
    Registry& registry = _services->registry;
    registry.Add<Animation>();
    registry.Add<AudioSource, Playlist, SoundGroupCreator>();
    registry.Add<MoveInput>();
    registry.Add<WorldText>();
    registry.Add<CircleCollider2D, BoxCollider2D, PolygonCollider2D, CompositeCollider2D, TileMapCollider2D>();
    registry.Add<Rigidbody2D, BoxPickCollider>();
    registry.Add<CameraBrain, VirtualCamera, Confiner2D, Parallax, ImpulseSource, SmoothPath>();
    registry
        .Add<Camera, Light, LineRenderer, MeshRenderer, ParticleForceField, ParticleSystem, SpriteRenderer, TileMap>();
    RegisterUiComponents();
}

Engine::~Engine() {
    // Objects must go while every service still exists. Left to the members' own destruction,
    // `scenes` would already be gone when `world` went.
    _services->world.DestroyAll();
}

void Engine::Frame(float realSeconds, bool draw) {
    Services& the = *_services;
    the.clock.BeginFrame(realSeconds);
    the.world.RunStarts();
    the.ui.RoutePointers();

    // Runs once for each fixed step the clock hands out, which may be none or several in one
    // frame.
    while (the.clock.TakeFixedStep()) {
        the.world.RunFixedUpdate();
        the.physics.Step();
    }
    // Once a frame, after the last step and before updates, even when no step was due.
    the.physics.Interpolate();

    the.world.RunUpdate();
    the.world.RunRoutines();
    the.tweens.Advance();
    the.world.RunLateUpdate();
    // After late updates and tweens, so that the cameras work from where this frame's movement
    // ended.
    the.cameras.Advance();
    the.ui.UpdateLayouts();
    if (draw) Draw();

    the.world.RunEndOfFrameRoutines();
    the.audio.Advance(the.clock.RealDelta());
    // Follows all the object callbacks and the drawing above, so that what was destroyed during
    // the frame is not freed under them.
    the.world.FreeDestroyed();
    the.scenes.Advance();
}

void Engine::Draw() {
    _services->graphics.Draw();
}

// Only raises the event. Objects and services live on until the destructor.
void Engine::Shutdown() {
    _services->application.OnQuit.Raise();
}

}  // namespace engine
