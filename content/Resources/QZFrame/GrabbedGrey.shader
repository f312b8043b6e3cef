@shader QZFrame/GrabbedGrey

// Redraws the camera's grabbed picture in grey, pixel for pixel.
@pass 0
@fragment
uniform sampler2D _GrabbedTexture;
void main() {
    vec4 picture = texelFetch(_GrabbedTexture, ivec2(gl_FragCoord.xy), 0);
    fragColor = vec4(vec3(dot(picture.rgb, vec3(0.299, 0.587, 0.114))), 1.0);
}
