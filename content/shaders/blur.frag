// Blurs along one axis, over four pixels to each side. The result is made to be laid over the scene: its colour adds
// the glow, and its alpha darkens the corners. With VARIANT 1 it also halves a picture twice its size, by reading each
// pixel on the corner between the four that it stands for.

uniform sampler2D picture;
uniform vec4 settings;  // xy: one pixel of the result; z: the strength of the glow; w: of the vignette

in vec2 uv;
in vec2 place;
out vec4 result;

// The glow also covers some of what is under it, so that a wide bright area does not burn out.
const float kCover = 0.85;

// The pixels one to four away weigh 0.17, 0.125, 0.075 and 0.035. Two neighbours are read at once, from the place
// between them where the filtering mixes them in that proportion.
const float kNear = 0.17 + 0.125;
const float kFar = 0.075 + 0.035;

vec3 Pair(float steps) {
    return texture(picture, uv + settings.xy * steps).rgb + texture(picture, uv - settings.xy * steps).rgb;
}

void main() {
#if VARIANT == 1
    vec3 glow = texture(picture, uv).rgb * 0.19 + Pair(1.0) * 0.17 + Pair(2.0) * 0.125 + Pair(3.0) * 0.075 +
                Pair(4.0) * 0.035;
#else
    vec3 glow = texture(picture, uv).rgb * 0.19 + Pair(1.0 + 0.125 / kNear) * kNear + Pair(3.0 + 0.035 / kFar) * kFar;
#endif
    glow *= settings.z;
    float spared = 1.0 - max(glow.r, max(glow.g, glow.b)) * kCover;
    result = vec4(glow, 1.0 - spared * (1.0 - smoothstep(0.25, 2.0, dot(place, place)) * settings.w));
}
