@shader QZFrame/GrabColorBlur
@property blurRangeX 1
@property blurRangeY 1

@common
// Five taps of a binomial kernel, `spacing` texels apart.
vec4 Spread(sampler2D source, vec2 uv, vec2 spacing) {
    vec2 stride = spacing / vec2(textureSize(source, 0));
    vec4 sum = texture(source, uv) * 0.375;
    sum += (texture(source, uv + stride) + texture(source, uv - stride)) * 0.25;
    sum += (texture(source, uv + 2.0 * stride) + texture(source, uv - 2.0 * stride)) * 0.0625;
    return sum;
}

// Across, from the camera's copy.
@pass 0
@fragment
uniform sampler2D _SourceTex_Blur1;
uniform float blurRangeX;
void main() { fragColor = Spread(_SourceTex_Blur1, vUv, vec2(blurRangeX, 0.0)); }

// Down, from the result of pass 0.
@pass 1
@fragment
uniform sampler2D _SourceTex_Blur2;
uniform float blurRangeY;
void main() { fragColor = Spread(_SourceTex_Blur2, vUv, vec2(0.0, blurRangeY)); }
