/*
 * Collects the enabled lights into one ambient colour, a list of suns and a short list of lamps,
 * and works out the light on a point from these. Gather must run again for changes to a light to
 * show, since the lists hold copies. EvenLightOn covers what does not depend on place, and
 * AddLamps lays the lamps over a finished shade.
 */
#include "engine/render/lighting.h"

#include "engine/render/graphics.h"

namespace engine {

namespace {

/// Ambient light comes a little more from above and from the left, so that shapes read where nothing else shines.
const Vec3 kAmbientBias(-0.06f, 0.14f, 0);
constexpr float kAmbientBase = 0.86f;

/// The share of a cone's angle that is fully lit.
constexpr float kConeCore = 0.35f;

}  // namespace

void Light::Describe(Schema<Light>& schema) {
    schema.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

void Light::OnEnable() {
    Graphics::Get().lights.Add(*this);
}

void Light::OnDisable() {
    Graphics::Get().lights.Remove(*this);
}

Vec3 Lamp::LightOn(Vec3 point, Vec3 normal) const {
    const Vec3 toLamp = position - point;
    const Vec3 direction = Normalized(toLamp);
    // Fades with the squared distance: at half the range this is 0.75, which squares to 0.5625
    // below, and from the full range on it is 0.
    const float reach = std::max(1 - glm::dot(toLamp, toLamp) * falloff, 0.0f);
    const float cone = Clamp01(coneOffset - glm::dot(direction, coneAxis));
    return color * (reach * reach * cone * cone * std::max(glm::dot(normal, direction), 0.0f));
}

void Lighting::Gather(RefList<Light>& lights) {
    _ambient = Vec3(0);
    _suns.clear();
    _lamps.clear();

    bool any = false;
    lights.ForEach([&](const Light& light) {
        any = true;
        const Vec3 color = Rgb(light.color) * light.color.a * light.intensity;
        if (light.type == LightType::Ambient) _ambient += color;
        if (light.type == LightType::Directional) _suns.push_back({-light.GetObject().Forward(), color});
        if (light.type == LightType::Point) AddLamp(light, color);
    });
    // A scene without lights shows at full brightness. One enabled light, even a black one, turns
    // this off.
    if (!any) _ambient = Vec3(1);
}

void Lighting::AddLamp(const Light& light, Vec3 color) {
    if (light.range <= 0 || light.spotAngle <= 0 || color == Vec3(0)) return;

    Lamp lamp{light.GetObject().WorldPosition(), 1 / (light.range * light.range), color};
    lamp.range = light.range;
    if (light.spotAngle < 360) {
        // A spot angle of 60 is fully lit up to 10.5 degrees off the axis and dark from 30 on.
        const float halfAngle = glm::radians(light.spotAngle) / 2;
        const float steepness = 1 / std::max(std::cos(halfAngle * kConeCore) - std::cos(halfAngle), kTinyLength);
        lamp.coneAxis = light.GetObject().Forward() * steepness;
        lamp.coneOffset = -std::cos(halfAngle) * steepness;
    }
    // Keeps the longest range first, so the lamp dropped when the list is too long is the one that
    // reaches least.
    _lamps.insert(std::ranges::upper_bound(_lamps, lamp.range, std::greater(), &Lamp::range), lamp);
    if (_lamps.size() > kMostLamps) _lamps.pop_back();
}

Vec3 Lighting::EvenLightOn(Vec3 normal) const {
    // Under white ambient light, a face looking straight up gets 1.0 and one looking down 0.72.
    Vec3 light = _ambient * (kAmbientBase + glm::dot(normal, kAmbientBias));
    for (const Sun& sun : _suns) light += sun.color * std::max(glm::dot(normal, sun.toSun), 0.0f);
    return light;
}

Vec3 Lighting::AddLamps(Vec3 shade, Vec3 albedo, Vec3 point, Vec3 normal) const {
    Vec3 light;
    for (const Lamp& lamp : _lamps) light += albedo * lamp.LightOn(point, normal);
    // Lamp light of 1 is softened to about 0.71 and fills that share of what the shade leaves
    // below white, so 0.5 becomes about 0.85 and strong lamps do not overshoot.
    return shade + (1.0f - shade) * light * glm::inversesqrt(1.0f + light * light);
}

}  // namespace engine
