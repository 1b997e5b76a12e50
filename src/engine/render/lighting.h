#pragma once

#include <vector>

#include "engine/core/ref_list.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Ambient, Directional, Point };

/// Lights the meshes of all scenes, without shadows. With no light at all they show their own colours, gently shaded.
///
///     Light: {type: Ambient, color: dusk}
///     Light: {type: Directional, color: lilac, intensity: 0.5}               # along its object's z axis
///     Light: {color: stardust, intensity: 2, range: 4, spotAngle: 120}       # a point; its cone is optional
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    LightType type = LightType::Point;
    Color color;
    float intensity = 1;
    float range = 5;
    float spotAngle = 360;  ///< The whole width of the cone about the z axis. The light fades toward its edge.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A point light, as the shader takes it.
struct Lamp {
    Vec3 LightOn(Vec3 point, Vec3 normal) const;

    Vec3 position;
    float falloff = 0;  ///< One over the square of its range.
    Vec3 color;
    float coneOffset = 1;
    Vec3 coneAxis;
    float range = 0;
};

/// The light of one frame.
class Lighting {
public:
    /// Of more point lights than this, those with the longest range shine.
    static constexpr std::size_t kMostLamps = 4;

    void Gather(RefList<Light>& lights);

    /// The ambient and directional light on a face.
    Vec3 EvenLightOn(Vec3 normal) const;

    /// A face's colour at one place, from its `shade` in the even light. Strong light nears white without burning out.
    Vec3 AddLamps(Vec3 shade, Vec3 albedo, Vec3 point, Vec3 normal) const;

    /// From the longest range to the shortest.
    const std::vector<Lamp>& Lamps() const { return _lamps; }

private:
    struct Sun {
        Vec3 toSun;
        Vec3 color;
    };

    void AddLamp(const Light& light, Vec3 color);

    Vec3 _ambient;
    std::vector<Sun> _suns;
    std::vector<Lamp> _lamps;
};

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace engine
