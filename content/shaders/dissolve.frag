// A sprite that is eaten away in soft patches, whose edges glow.

uniform sampler2D picture;
uniform vec4 settings;  // xy: the origin of the patches; z: how far it has gone, 0..1

in vec2 uv;
in vec4 color;
in vec2 place;
out vec4 result;

const float kEdge = 0.16;
const float kGlow = 1.1;

// A smooth wave in 0..1, cheaper than a sine.
vec4 Wave(vec4 phase) {
    vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

// Four waves that run in different directions, each bent by another.
float Noise(vec2 point) {
    vec4 phase = point.x * vec4(0.31, -0.17, 0.53, 0.23) + point.y * vec4(0.13, 0.37, -0.41, 0.83);
    return dot(Wave(phase + 0.35 * Wave(phase.yzwx * 0.73)), vec4(0.32, 0.3, 0.22, 0.16));
}

void main() {
    float left = clamp((Noise(place - settings.xy) - settings.z * (1.0 + kEdge)) / kEdge + 1.0, 0.0, 1.0);
    vec4 whole = texture(picture, uv) * color;
    result = vec4(whole.rgb * (1.0 + kGlow * (1.0 - left)), whole.a) * min(left * 2.5, 1.0);
}
