// Copies the frame into the window with its veil laid over it, as a blend of the two would.

uniform sampler2D picture;
uniform sampler2D over;

in vec2 uv;
out vec4 result;

void main() {
    vec4 veil = texture(over, uv);
    result = vec4(texture(picture, uv).rgb * (1.0 - veil.a) + veil.rgb, 1.0);
}
