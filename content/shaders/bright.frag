// Shrinks a picture and keeps only what is bright. Each pixel is the mean of sixteen samples spread evenly over its
// share of the picture. Each is read on a corner between four pixels, and so is already their mean.

uniform sampler2D picture;
uniform vec4 settings;  // xy: the share of one pixel of the result; z: the threshold

in vec2 uv;
out vec4 result;

vec3 Bright(vec2 offset, vec2 size) {
    vec2 corner = floor((uv + offset * settings.xy) * size + 0.5) / size;
    vec3 color = texture(picture, corner).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    return color * clamp((brightness - settings.z) / (1.001 - settings.z), 0.0, 1.0);
}

void main() {
    vec2 size = vec2(textureSize(picture, 0));
    vec3 sum = vec3(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sum += Bright(vec2(x, y) * 0.25 - 0.375, size);
    }
    result = vec4(sum / 16.0, 0.0);
}
