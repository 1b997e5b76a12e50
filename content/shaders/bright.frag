// Shrinks a picture to a quarter, and keeps only what is bright.

uniform sampler2D picture;
uniform vec4 settings;  // xy: one texel; z: the threshold

in vec2 uv;
out vec4 result;

vec3 Bright(vec2 offset) {
    vec3 color = texture(picture, uv + offset * settings.xy).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    return color * clamp((brightness - settings.z) / (1.001 - settings.z), 0.0, 1.0);
}

void main() {
    vec3 sum = Bright(vec2(-1.0, -1.0)) + Bright(vec2(1.0, -1.0)) + Bright(vec2(-1.0, 1.0)) + Bright(vec2(1.0, 1.0));
    result = vec4(sum * 0.25, 0.0);
}
