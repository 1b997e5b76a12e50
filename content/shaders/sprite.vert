uniform mat4 worldToClip;

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

// The colour comes first, so that it is packed into a vector of its own: a software rasteriser's quick path misreads
// one that shares a vector with `uv`.
out vec4 color;
out vec2 uv;
out vec2 place;

void main() {
    uv = vertexUv;
    color = vertexColor;
    place = position.xy;
    gl_Position = worldToClip * vec4(position, 1.0);
}
