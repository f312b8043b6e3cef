@shader QZFrame/GrabbedPicture
@texture _GrabTexture
@texture _BlurTexture
@property _Source 0

// Shows a copy of a camera's picture on the interface: the one-shot grab with `_Source` 0, the blurred copy with 1.
@pass 0
@blend Alpha
@fragment
uniform sampler2D _GrabTexture;
uniform sampler2D _BlurTexture;
uniform float _Source;
void main() {
    vec4 picture = _Source < 0.5 ? texture(_GrabTexture, vUv) : texture(_BlurTexture, vUv);
    fragColor = vec4(picture.rgb, 1.0) * vColor;
}
