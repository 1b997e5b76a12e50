// One triangle that covers the target, made without any vertex data.

uniform vec4 source;  // The rectangle that is read: its corner and its size

out vec2 uv;
out vec2 place;  // -1..1 across the target

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = source.xy + corner * source.zw;
    place = corner * 2.0 - 1.0;
    gl_Position = vec4(place.x, -place.y, 0.0, 1.0);
}
