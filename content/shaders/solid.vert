// Whatever of the lamps' light is even or linear across a face is worked out here, and not for every pixel.

uniform mat4 worldToClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexShade;
layout(location = 3) in vec4 albedo;

out float coverage;
flat out vec3 shade;

#if VARIANT > 0
// Three for each lamp: position and 1 / range squared; colour and the cone's offset; the cone's scaled axis.
uniform vec4 lamps[VARIANT * 3];

out vec4 toLamp[VARIANT];          // In ranges; w: its share along the cone's axis
flat out vec4 lampColor[VARIANT];  // On this face; w: the cone's offset
#endif

void main() {
    coverage = vertexShade.a;
    shade = vertexShade.rgb;
#if VARIANT > 0
    for (int i = 0; i < VARIANT; ++i) {
        vec3 way = (lamps[i * 3].xyz - position) * sqrt(lamps[i * 3].w);
        toLamp[i] = vec4(way, dot(way, lamps[i * 3 + 2].xyz));
        lampColor[i] = vec4(lamps[i * 3 + 1].rgb * albedo.rgb * max(dot(normal, way), 0.0), lamps[i * 3 + 1].w);
    }
#endif
    gl_Position = worldToClip * vec4(position, 1.0);
}
