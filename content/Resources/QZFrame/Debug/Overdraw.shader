@shader QZFrame/Debug/Overdraw
@queue 2000
@texture _MainTex
@property _Step 0.1 0.04 0.02 1
@pass 0
@blend Additive
@fragment
// Each layer that covers a pixel adds one step of a dim orange, so that what is drawn many times glows. Texts and
// cut-out sprites add only where they cover.
uniform vec4 _Step;
void main() {
    float coverage = texture(_MainTex, vUv).a * vColor.a;
    if (coverage <= 0.0) discard;
    fragColor = vec4(_Step.rgb, 1.0);
}
