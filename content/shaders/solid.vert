uniform mat4 worldToClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexShade;
layout(location = 3) in vec4 vertexAlbedo;

out vec3 place;
out float coverage;
flat out vec3 normal;
flat out vec3 shade;
flat out vec3 albedo;

void main() {
    place = position;
    coverage = vertexShade.a;
    normal = vertexNormal;
    shade = vertexShade.rgb;
    albedo = vertexAlbedo.rgb;
    gl_Position = worldToClip * vec4(position, 1.0);
}
