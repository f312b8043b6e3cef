/*
 * Holds the built-in shaders as constant text in the directive format that ShaderSource::Parse
 * reads, and returns them as one list. A directive that a text leaves out takes its default from
 * ShaderPass or ShaderSource.
 */
#include "engine/render/shading/BuiltInShaders.h"

namespace qz::engine {
namespace {

// Each step pair gives 1 inside the clip rectangle and 0 outside, so alpha drops to zero there.
// Such a fragment blends to nothing but would still reach the stencil, hence the discard when
// _ChangesStencil is set.
constexpr std::string_view kInterface = R"(
@shader UI/Default
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@property _ClipRect -1e30 -1e30 1e30 1e30
@pass 0
@blend Alpha
@fragment
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform bool _ChangesStencil;
void main() {
    vec2 inside = step(_ClipRect.xy, vPosition.xy) * step(vPosition.xy, _ClipRect.zw);
    fragColor = vColor * texture(_MainTex, vUv) * _Color;
    fragColor.a *= inside.x * inside.y;
    if (_ChangesStencil && fragColor.a < 0.001) discard;
}
)";

constexpr std::string_view kSprites = R"(
@shader Sprites/Default
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@pass 0
@blend Alpha
@depthTest LessEqual
@fragment
uniform vec4 _Color;
void main() { fragColor = vColor * texture(_MainTex, vUv) * _Color; }
)";

// With no @queue it stays at 2000, which counts as opaque, so alpha is forced to 1.
constexpr std::string_view kUnlit = R"(
@shader Unlit/Texture
@texture _MainTex
@property _Color 1 1 1 1
@pass 0
@depthTest LessEqual
@depthWrite true
@cull Back
@fragment
uniform vec4 _Color;
void main() { fragColor = vec4((texture(_MainTex, vUv) * _Color).rgb, 1.0); }
)";

constexpr std::string_view kUnlitTransparent = R"(
@shader Unlit/Transparent
@queue 3000
@texture _MainTex
@property _Color 1 1 1 1
@pass 0
@blend Alpha
@depthTest LessEqual
@cull Back
@fragment
uniform vec4 _Color;
void main() { fragColor = texture(_MainTex, vUv) * _Color; }
)";

constexpr std::string_view kCopy = R"(
@shader Hidden/Copy
@texture _MainTex
@pass 0
@fragment
void main() { fragColor = texture(_MainTex, vUv); }
)";

}  // namespace

// The array is static, so the returned span stays valid after the call.
std::span<const std::string_view> BuiltInShaderTexts() {
    static constexpr std::string_view kTexts[] = {kInterface, kSprites, kUnlit, kUnlitTransparent, kCopy};
    return kTexts;
}

}  // namespace qz::engine
