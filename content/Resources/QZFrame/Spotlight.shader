@shader QZFrame/Spotlight
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@property _Center 0 0 0 0
@property _Silder 0
@pass 0
@blend Alpha
@fragment
// Darkens all but a circle of radius _Silder around _Center, both in the canvas rectangle's space. The rim fades over
// one pixel, so that it is as smooth as any edge of the screen.
uniform vec4 _Color;
uniform vec4 _Center;
uniform float _Silder;
void main() {
    fragColor = vColor * texture(_MainTex, vUv) * _Color;
    float away = distance(vPosition.xy, _Center.xy);
    float pixel = max(fwidth(away), 1e-4);
    fragColor.a *= clamp((away - _Silder) / pixel + 0.5, 0.0, 1.0);
}
