@shader QZFrame/ScreenCopy

@pass 0
@fragment
uniform sampler2D _SourceTex;
void main() { fragColor = texture(_SourceTex, vUv); }
