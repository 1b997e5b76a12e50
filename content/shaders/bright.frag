// Shrinks a picture and keeps only what is bright. Each pixel is the mean of sixteen samples spread evenly over its
// share of the picture, and each sample, read between four pixels, is already their mean.

uniform sampler2D picture;
uniform vec4 settings;  // xy: the share of one pixel of the result; z: the threshold

in vec2 uv;
out vec4 result;

vec3 Bright(vec2 offset) {
    vec3 color = texture(picture, uv + offset * settings.xy).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    return color * clamp((brightness - settings.z) / (1.001 - settings.z), 0.0, 1.0);
}

void main() {
    vec3 sum = vec3(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sum += Bright(vec2(x, y) * 0.25 - 0.375);
    }
    result = vec4(sum / 16.0, 0.0);
}
