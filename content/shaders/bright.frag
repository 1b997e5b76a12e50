// Shrinks a picture to a quarter of its width and keeps only what is bright. Each pixel is the mean of four samples
// spread evenly over its share of the picture. Each is read on a corner between four pixels, and so is already their
// mean.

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
    vec3 sum = Bright(vec2(-0.25, -0.25), size) + Bright(vec2(0.25, -0.25), size) + Bright(vec2(-0.25, 0.25), size) +
               Bright(vec2(0.25, 0.25), size);
    result = vec4(sum / 4.0, 0.0);
}
