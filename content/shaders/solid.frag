// A flat face. Light that is even across it comes ready in `shade`; here the first VARIANT lamps are added.
// Lighting::AddLamps is the same sum.

in float coverage;
flat in vec3 shade;
out vec4 result;

#if VARIANT > 0
in vec4 toLamp[VARIANT];
flat in vec4 lampColor[VARIANT];
#endif

void main() {
    vec3 light = vec3(0.0);
#if VARIANT > 0
    for (int i = 0; i < VARIANT; ++i) {
        float squared = dot(toLamp[i].xyz, toLamp[i].xyz) + 0.000001;
        float nearness = inversesqrt(squared);
        float reach = max(1.0 - squared, 0.0) * clamp(lampColor[i].w - toLamp[i].w * nearness, 0.0, 1.0);
        light += lampColor[i].rgb * (reach * reach * nearness);
    }
#endif
    result = vec4(shade + (1.0 - shade) * light * inversesqrt(1.0 + light * light), 1.0) * coverage;
}
