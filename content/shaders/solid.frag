// A flat face. Light that is even across it comes ready in `shade`; here the first VARIANT lamps are added.
// Lighting::AddLamps is the same sum.

in vec3 place;
in float coverage;
flat in vec3 normal;
flat in vec3 shade;
flat in vec3 albedo;
out vec4 result;

#if VARIANT > 0
// Three for each lamp: position and 1 / range squared; colour and the cone's offset; the cone's scaled axis.
uniform vec4 lamps[VARIANT * 3];
#endif

void main() {
    vec3 light = vec3(0.0);
#if VARIANT > 0
    for (int i = 0; i < VARIANT * 3; i += 3) {
        vec3 toLamp = lamps[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 0.0001;
        vec3 direction = toLamp * inversesqrt(squared);
        float reach = max(1.0 - squared * lamps[i].w, 0.0);
        float cone = clamp(lamps[i + 1].w - dot(direction, lamps[i + 2].xyz), 0.0, 1.0);
        light += lamps[i + 1].rgb * (reach * reach * cone * cone * max(dot(normal, direction), 0.0));
    }
#endif
    light *= albedo;
    result = vec4(shade + (1.0 - shade) * light * inversesqrt(1.0 + light * light), 1.0) * coverage;
}
