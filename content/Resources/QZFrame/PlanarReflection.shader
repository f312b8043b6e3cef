@shader QZFrame/PlanarReflection
@queue 2000
@property _Color 0.2 0.2 0.25 1
@property _Reflectivity 0.6

// A floor that shows the mirror picture at its own screen position; where the mirror saw nothing, its colour.
@pass 0
@depthTest LessEqual
@depthWrite true
@fragment
uniform vec4 _Color;
uniform float _Reflectivity;
uniform sampler2D _ReflectionRT;
void main() {
    vec4 mirrored = texelFetch(_ReflectionRT, ivec2(gl_FragCoord.xy), 0);
    fragColor = vec4(mix(_Color.rgb, mirrored.rgb, _Reflectivity * mirrored.a), 1.0);
}
