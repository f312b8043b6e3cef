@shader QZFrame/Blur
@texture _MainTex
@property _Parameter 1 -1 0 0

@common
// A Gaussian of seven samples, `spacing` texels apart.
vec4 Blurred(sampler2D source, vec2 uv, vec2 spacing) {
    vec2 stride = spacing / vec2(textureSize(source, 0));
    vec3 sum = texture(source, uv).rgb * 0.324;
    sum += (texture(source, uv + stride).rgb + texture(source, uv - stride).rgb) * 0.232;
    sum += (texture(source, uv + 2.0 * stride).rgb + texture(source, uv - 2.0 * stride).rgb) * 0.0855;
    sum += (texture(source, uv + 3.0 * stride).rgb + texture(source, uv - 3.0 * stride).rgb) * 0.0205;
    return vec4(sum, 1.0);
}

@pass 0
@fragment
void main() { fragColor = texture(_MainTex, vUv); }

@pass 1
@fragment
uniform vec4 _Parameter;
void main() { fragColor = Blurred(_MainTex, vUv, vec2(0.0, _Parameter.x)); }

@pass 2
@fragment
uniform vec4 _Parameter;
void main() { fragColor = Blurred(_MainTex, vUv, vec2(_Parameter.x, 0.0)); }
