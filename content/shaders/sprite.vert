uniform mat4 worldToClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

out vec4 color;
out vec2 uv;
out vec2 place;

void main() {
    uv = vertexUv;
    color = vertexColor;
    place = position.xy;
    gl_Position = worldToClip * vec4(position, 1.0);
}
