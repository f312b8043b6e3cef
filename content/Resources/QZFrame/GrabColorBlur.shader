@shader QZFrame/GrabColorBlur
@property blurRangeX 1
@property blurRangeY 1

@common
// A binomial kernel of nine taps that spreads each texel over `range` texels (its standard deviation). The taps lie
// closer together than `range`, so that a wide range blurs instead of showing copies of each edge.
vec4 Spread(sampler2D source, vec2 uv, vec2 range) {
    vec2 stride = range * 0.70710678 / vec2(textureSize(source, 0));
    vec4 sum = texture(source, uv) * 0.2734375;
    sum += (texture(source, uv + stride) + texture(source, uv - stride)) * 0.21875;
    sum += (texture(source, uv + 2.0 * stride) + texture(source, uv - 2.0 * stride)) * 0.109375;
    sum += (texture(source, uv + 3.0 * stride) + texture(source, uv - 3.0 * stride)) * 0.03125;
    sum += (texture(source, uv + 4.0 * stride) + texture(source, uv - 4.0 * stride)) * 0.00390625;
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
