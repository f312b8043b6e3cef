@shader QZFrame/Spotlight
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@property _Center 0 0 0 0
@property _Silder 0
@pass 0
@blend Alpha
@fragment
// Darkens all but a circle of radius _Silder around _Center, both in the canvas rectangle's space.
uniform vec4 _Color;
uniform vec4 _Center;
uniform float _Silder;
void main() {
    fragColor = vColor * texture(_MainTex, vUv) * _Color;
    if (distance(vPosition.xy, _Center.xy) < _Silder) fragColor.a = 0.0;
}
