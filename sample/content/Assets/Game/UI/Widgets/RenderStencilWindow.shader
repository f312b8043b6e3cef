@shader Game/RenderStencilWindow

// Draws no colour; it only marks its shape with 1 in the stencil buffer.
@pass 0
@colorMask 0
@stencil Always 1 Replace
@fragment
void main() { fragColor = vec4(1.0); }
