@shader QZFrame/ClipRectEffect
@queue 3000
@tag ParticleMask true
@texture _MainTex
@property _TintColor 1 1 1 1
@property _ClipRect -1 -1 1 1
@pass 0
@blend Alpha
@vertex
out vec2 vClip;
void main() {
    PassVertexOn();
    vClip = gl_Position.xy / gl_Position.w;
}
@fragment
// An effect shown in the interface, cut to the rectangle _ClipRect (minimum x, minimum y, maximum x, maximum y) in
// the camera's normalised device coordinates, which the clip components and masks write.
uniform vec4 _TintColor;
uniform vec4 _ClipRect;
in vec2 vClip;
void main() {
    if (any(lessThan(vClip, _ClipRect.xy)) || any(greaterThan(vClip, _ClipRect.zw))) discard;
    fragColor = vColor * texture(_MainTex, vUv) * _TintColor;
}
