// Blurs along one axis. The result is made to be laid over the scene: its colour adds the glow, and its alpha darkens
// the corners.

uniform sampler2D picture;
uniform vec4 settings;  // xy: the step; z: the strength of the glow; w: of the vignette

in vec2 uv;
in vec2 place;
out vec4 result;

vec3 Pair(float steps) {
    return texture(picture, uv + settings.xy * steps).rgb + texture(picture, uv - settings.xy * steps).rgb;
}

void main() {
    vec3 glow = texture(picture, uv).rgb * 0.2 + Pair(1.41) * 0.28 + Pair(3.29) * 0.12;
    result = vec4(glow * settings.z, smoothstep(0.25, 2.0, dot(place, place)) * settings.w);
}
