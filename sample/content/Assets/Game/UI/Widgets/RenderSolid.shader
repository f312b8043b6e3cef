@shader Game/RenderSolid
@property _Color 1 1 1 1

// An unlit solid, its colour shaded by that of the mesh.
@pass 0
@depthTest LessEqual
@depthWrite true
@cull Back
@fragment
uniform vec4 _Color;
void main() { fragColor = vec4(vColor.rgb * _Color.rgb, 1.0); }
