@shader QZFrame/PostEffect
@queue 3000
@property _BaseColor 0 0 0 0.5
@property _StencilValue 0

// Drawn in clip space over the viewport, only where the stencil buffer holds `_StencilValue`.
@pass 0
@blend Alpha
@stencil Equal _StencilValue
@fragment
uniform vec4 _BaseColor;
void main() { fragColor = _BaseColor; }
