/*
 * Holds the GLSL sources of the renderer's programs as string constants, whose variants are chosen
 * by preprocessor switches defined ahead of them. Common declares the view's uniform block and the
 * sky and fog functions that later sources call. Both mesh stages begin with the shared Lighting
 * functions, and LIT_BY_VERTEX moves the calls to most of them from the pixels to the corners. The
 * inputs and outputs of the mesh stages change with the switches, so both stages of one program
 * need the same set.
 */
#include "engine/render/gl/shaders.h"

#include <string>

namespace engine::gl::shaders {

// The block mirrors ViewUniforms.
const char* const Common = R"(
precision highp float;
const int MaxPointLights = 4;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 inverseViewProjection;
    mat4 worldToShadow;
    vec4 eye;            // w: point light count
    vec4 toSun;
    vec4 sun;
    vec4 ambient;
    vec4 ambientGround;
    vec4 zenith;
    vec4 horizon;
    vec4 fades;          // fog start, 1 / fog length, shadow distance, 1 / shadow fade length
    vec4 shadowTexel;    // xy: in the map, z: in the world
    vec4 pointPlace[MaxPointLights];  // w: 1 / range
    vec4 pointColor[MaxPointLights];
};

vec3 SkyColor(float rise) {
    float low = 1.0 - clamp(rise * 2.6, 0.0, 1.0);
    return mix(zenith.rgb, horizon.rgb, low * low);
}

float Fog(float range) {
    float t = clamp((range - fades.x) * fades.y, 0.0, 1.0);
    return t * (2.0 - t);
}
)";

namespace {

// Light is added up on the colours as authored, not in linear space: a lit face then shows exactly its palette colour.
// LIT_BY_VERTEX works out all but the shadow and the fog at the corners, for a renderer that has no GPU. On flat faces
// it looks the same; only highlights and the terminator on curved ones are a little coarser. Untextured, a corner then
// carries its colour both in the sun and in shade, and a pixel only mixes the two by its shadow.
const char* const Lighting = R"(
#if defined(LIT_BY_VERTEX) && !defined(TEXTURED)
#define LIT_COLORS
#endif
// The sky's light, and a fill light from the viewer that keeps upright faces as bright as the floor that they stand on.
vec3 Ambient(vec3 n, float frontal) {
    float upright = 1.0 - n.y * n.y;
    return mix(ambientGround.rgb, ambient.rgb, n.y * 0.5 + 0.5) + vec3(0.14, 0.125, 0.09) * frontal * upright;
}

float Facing(vec3 n) {
    return clamp(dot(n, toSun.xyz) * 1.2, 0.0, 1.0);
}

// The highlight comes from over the viewer's shoulder, because the sun's own would seldom be seen.
// x: the highlight, squared; y: the rim.
vec2 Sheen(vec3 n, vec3 v, float frontal, float gloss) {
    float glint = max(dot(n, normalize(v * 1.6 + toSun.xyz)), 0.0);
    glint = glint / (glint + (1.0 - glint) * (20.0 + 50.0 * gloss));
    float rim = 1.0 - frontal;
    rim *= rim * rim * (1.0 - n.y * n.y);
    return vec2(glint * glint, rim * 0.55);
}

vec3 Lit(vec3 albedo, vec3 ambientLight, float sunlit, vec2 sheen, float gloss) {
    vec3 light = ambientLight + sun.rgb * sunlit;
    // Shade deepens a colour instead of greying it, as in plastic.
    vec3 hue = albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.01));
    light *= mix(hue, vec3(1.0), 0.72 + 0.28 * sunlit);
    vec3 lit = albedo * min(light, 1.06);
    return lit + gloss * (sheen.x * (0.25 + 0.6 * sunlit) + horizon.rgb * sheen.y) * (1.0 - 0.5 * lit);
}
)";

// Each column of `rows` is one row of an affine matrix, hence the vector on the left; the matrix
// takes up locations 5 to 7. Normals are divided by the squared scale because multiplying by
// `rows` scales them once more: at scale (2, 1, 1) a normal (1, 1, 0) becomes (0.25, 1, 0), then
// (0.5, 1, 0), still upright on the stretched face. The 1e-10 guards an axis scaled to zero.
// `kept` marks trim that holds its model colour under a recolor and takes neither emission nor
// texture. The shadow lookup is moved along the normal so that a face does not shade itself.
const std::string meshVertex = std::string(Lighting) + R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 modelColor;
layout(location = 3) in vec4 uvs;
layout(location = 4) in vec2 glowTrim;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 emissionGloss;
layout(location = 10) in vec4 flash;
layout(location = 11) in vec4 tilingOffset;
layout(location = 12) in vec4 look;     // unlit, recolor, solid, uv set
layout(location = 13) in vec4 receives; // fog, shadows, covers what is behind

#ifdef LIT_COLORS
out vec4 vSunlit;  // a: alpha
out vec3 vShaded;
#else
out vec4 vAlbedo;
out vec4 vNormalUnlit;  // LIT_BY_VERTEX: the sun's share, the highlight, the rim, unlit
#ifdef LIT_BY_VERTEX
out vec3 vAmbient;
#endif
#endif
out vec3 vToEye;
#ifndef LIT_COLORS
out vec3 vAdded;
#endif
#ifndef UNSHADOWED
out vec3 vShadow;
#endif
flat out vec4 vReceivesGloss;
#ifdef TEXTURED
out vec3 vUvAmount;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 n = normalize(vec4(normal / max(squaredScale, 1e-10), 0.0) * rows);

    float kept = look.y * glowTrim.y * (1.0 - look.z);
    vec3 albedo = color.rgb * mix(modelColor.rgb, vec3(1.0), max(look.y, look.z));
    albedo = mix(albedo, modelColor.rgb, kept) * (1.0 - flash.a);

    vec3 lamps = vec3(0.0);
    // Point lights only for views that have some: without a GPU even a loop that never runs costs at every corner.
#ifdef POINT_LIGHTS
    for (int i = 0; i < int(eye.w); ++i) {
        vec3 toLamp = pointPlace[i].xyz - world;
        float range = max(length(toLamp), 1e-4);
        float reach = max(1.0 - range * pointPlace[i].w, 0.0);
        lamps += pointColor[i].rgb * reach * reach * max(dot(n, toLamp) / range * 0.7 + 0.3, 0.0);
    }
#endif

    float unlit = max(look.x, glowTrim.x * (1.0 - look.z));
    vToEye = eye.xyz - world;
    vec3 added = emissionGloss.rgb * (1.0 - kept) + flash.rgb * flash.a + albedo * lamps * (1.0 - unlit);
#ifdef LIT_COLORS
    vec3 v = normalize(vToEye);
    float frontal = abs(dot(n, v));
    vec3 ambientLight = Ambient(n, frontal);
    vec2 sheen = Sheen(n, v, frontal, emissionGloss.a);
    vec3 sunlit = Lit(albedo, ambientLight, Facing(n), sheen, emissionGloss.a);
    vec3 shaded = Lit(albedo, ambientLight, 0.0, sheen, emissionGloss.a);
    vSunlit = vec4(mix(sunlit, albedo, unlit) + added, color.a * modelColor.a);
    vShaded = mix(shaded, albedo, unlit) + added;
#else
    vAlbedo = vec4(albedo, color.a * modelColor.a);
#ifdef LIT_BY_VERTEX
    vec3 v = normalize(vToEye);
    float frontal = abs(dot(n, v));
    vAmbient = Ambient(n, frontal);
    vNormalUnlit = vec4(Facing(n), Sheen(n, v, frontal, emissionGloss.a), unlit);
#else
    vNormalUnlit = vec4(n, unlit);
#endif
    vAdded = added;
#endif
#ifndef UNSHADOWED
    vShadow = (worldToShadow * vec4(world + n * shadowTexel.z, 1.0)).xyz;
#endif
    vReceivesGloss = vec4(receives.xyz, emissionGloss.a);
#ifdef TEXTURED
    vec2 uv = mix(uvs.xy, uvs.zw, look.w) * tilingOffset.xy + tilingOffset.zw;
    vUvAmount = vec3(uv.x, 1.0 - uv.y, 1.0 - kept);
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// With LIT_COLORS a pixel only mixes two finished colours; otherwise Lit runs here, after the
// texture is known. Texels hold colour already multiplied by alpha, so it is divided out before
// lighting and multiplied in once at the end: (0.5, 0, 0, 0.5) is lit as full red and weighted by
// 0.5 again. Shadows fade with distance: for a shadow distance of 40 and a fade of 10, a pixel at
// 35 gets half. Where `vReceivesGloss.z` is 0 the result has no alpha, so a premultiplied blend
// only adds it, and its fog goes to black rather than to the sky's colour.
const std::string meshFragment = std::string(Lighting) + R"(
#ifdef LIT_COLORS
in vec4 vSunlit;
in vec3 vShaded;
#else
in vec4 vAlbedo;
in vec4 vNormalUnlit;
#ifdef LIT_BY_VERTEX
in vec3 vAmbient;
#endif
in vec3 vAdded;
#endif
in vec3 vToEye;
#ifndef UNSHADOWED
in vec3 vShadow;
#endif
flat in vec4 vReceivesGloss;
#ifdef TEXTURED
in vec3 vUvAmount;
uniform sampler2D picture;
#endif
uniform highp sampler2DShadow shadowMap;
out vec4 result;

// The share of the sun that reaches this pixel: none where its shadow is deepest.
float Sunlit(float shadowed) {
#ifdef UNSHADOWED
    return 1.0;
#else
#ifdef SOFT_SHADOWS
    vec3 a = vec3(shadowTexel.xy * vec2(0.9, 0.9), 0.0);
    vec3 b = vec3(shadowTexel.xy * vec2(-0.9, 0.9), 0.0);
    float look = 0.25 * (texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                         texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b));
#else
    float look = texture(shadowMap, vShadow);
#endif
    return mix(1.0, look, shadowed);
#endif
}

void main() {
    // Fog stays with the pixels: it would be far too thick on the large faces of water and floors.
    float range = length(vToEye);
    vec3 v = vToEye / range;
    float shadowed = vReceivesGloss.y * clamp((fades.z - range) * fades.w, 0.0, 1.0);
#ifdef LIT_COLORS
    float alpha = vSunlit.a;
    vec3 color = mix(vShaded, vSunlit.rgb, Sunlit(shadowed));
#else
    vec4 albedo = vAlbedo;
#ifdef TEXTURED
    vec4 texel = texture(picture, vUvAmount.xy);
    albedo *= mix(vec4(1.0), vec4(texel.rgb / max(texel.a, 0.004), texel.a), vUvAmount.z);
#endif
    float alpha = albedo.a;
    float gloss = vReceivesGloss.w;
#ifdef LIT_BY_VERTEX
    vec3 ambientLight = vAmbient;
    float facing = vNormalUnlit.x;
    vec2 sheen = vNormalUnlit.yz;
#else
    vec3 n = normalize(vNormalUnlit.xyz);
    float frontal = abs(dot(n, v));
    vec3 ambientLight = Ambient(n, frontal);
    float facing = Facing(n);
    vec2 sheen = Sheen(n, v, frontal, gloss);
#endif

    float sunlit = facing * Sunlit(shadowed);
    vec3 color = mix(Lit(albedo.rgb, ambientLight, sunlit, sheen, gloss), albedo.rgb, vNormalUnlit.w) + vAdded;
#endif
    color = min(color, 1.0);
#ifndef UNFOGGED
    color = mix(color, SkyColor(-v.y) * vReceivesGloss.z, Fog(range) * vReceivesGloss.x);
#endif
    result = vec4(color * alpha, alpha * vReceivesGloss.z);
}
)";

}  // namespace

// Points into the string above, which is never changed and lives until the program ends. The
// strings have to stay defined before these two pointers, as initialisation within a file follows
// the order of definition. Both are set at run time, so static initialisers elsewhere cannot count
// on them.
const char* const MeshVertex = meshVertex.c_str();
const char* const MeshFragment = meshFragment.c_str();

// `worldToShadow` yields map coordinates from 0 to 1, as the mesh shader's lookup needs them;
// doubling and subtracting 1 turns them into clip space, so 0.25 becomes -0.5. Depth goes the same
// way, which keeps the stored and the compared depth on one scale. Position and rows have the same
// locations as in MeshVertex, so a change to one must be made to the other.
const char* const ShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 5) in mat3x4 rows;

void main() {
    gl_Position = vec4((worldToShadow * vec4(vec4(position, 1.0) * rows, 1.0)).xyz * 2.0 - 1.0, 1.0);
}
)";

// Depth is written without any help from the shader, but an OpenGL ES program has to have a
// fragment stage to link. Nothing is discarded here, so a caster's texture cuts no holes into its
// shadow.
const char* const ShadowFragment = R"(
void main() {}
)";

// Already in clip space; only the depth is written.
const char* const HiddenVertex = R"(
layout(location = 0) in vec3 position;

void main() {
    gl_Position = vec4(position, 1.0);
}
)";

// Positions are in the world already; there is no instance matrix. With full fog in `style.w`, a
// point halfway through the fog's length has Fog 0.5 * 1.5 = 0.75, so an alpha of 0.8 drops to
// 0.2. The outline's colour is multiplied by its own alpha here, since PaintFragment adds it to
// the fill and then scales the sum by `vColor.a`, which thins the outline along with the fill.
// Outline and style are flat, so the corners of a triangle should agree on them.
const char* const PaintVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 style;  // edge, outline edge, covers what is behind, fog

out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutline;
flat out vec4 vStyle;

void main() {
    // Fog thins these out instead of tinting them: what lies behind is fogged already.
    float clarity = 1.0 - Fog(distance(position, eye.xyz)) * style.w;
    vUv = uv;
    vColor = vec4(color.rgb, color.a * clarity);
    vOutline = vec4(outlineColor.rgb * outlineColor.a, outlineColor.a);
    vStyle = style;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// vStyle: the edge; the outline's edge, or with GLYPH_SHADOWS how much higher up the shadow's field lies; whether it
// covers what is behind; fog.
const char* const PaintFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutline;
flat in vec4 vStyle;
uniform sampler2D picture;
out vec4 result;

void main() {
    vec4 color = vec4(vColor.rgb, 1.0);
    float alpha = vColor.a;
#if defined(GLYPHS) || defined(GLYPH_SHADOWS)
    float field = texture(picture, vUv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))) * 1.15, 1e-4);
#endif
#if defined(GLYPH_SHADOWS)
    // The silhouette and its shadow are of one colour: this is as if one were drawn over the other.
    float above = texture(picture, vUv - vec2(0.0, vStyle.y)).r;
    vec2 perPixels = vec2(perPixel, max(length(vec2(dFdx(above), dFdy(above))) * 1.15, 1e-4));
    vec2 inside = clamp((vec2(field, above) - vStyle.x) / perPixels + 0.5, 0.0, 1.0) * alpha;
    color *= 1.0 - (1.0 - inside.x) * (1.0 - inside.y);
    alpha = 1.0;
#elif defined(GLYPHS)
    vec2 inside = clamp((field - vStyle.xy) / perPixel + 0.5, 0.0, 1.0);
    color = color * inside.x + vOutline * max(inside.y - inside.x, 0.0);
#elif defined(TEXTURED)
    color *= texture(picture, vUv);
#endif
#ifdef MASK
    if (color.a < 0.5) discard;
#endif
    result = vec4(color.rgb, color.a * vStyle.z) * alpha;
}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 get the coordinates (0, 0), (2, 0) and (0, 2), thus
// the clip positions (-1, -1), (3, -1) and (-1, 3), one triangle that covers the screen without a
// seam. Its depth is 1, the far plane, so a depth test that wants strictly less would reject it on
// a cleared buffer. The ray is left unnormalised because only then does it interpolate correctly
// between the corners.
const char* const ScreenVertex = R"(
out vec2 vUv;
out vec3 vRay;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec4 far = inverseViewProjection * gl_Position;
    vRay = far.xyz / far.w - eye.xyz;
}
)";

// Only the ray's height counts. At or below level the colour is the horizon's; from a rise of
// about 0.385 (1 / 2.6) it is the zenith's. At 0.2, `low` is 0.48, which leaves some 23% of the
// horizon. Mesh fog calls the same function, so distant meshes fade into the sky behind them.
const char* const SkyFragment = R"(
in vec3 vRay;
out vec4 result;

void main() {
    result = vec4(SkyColor(normalize(vRay).y), 1.0);
}
)";

// MAX_TAPS must be defined ahead of this source, and `taps` must not exceed it. Each tap looks at
// the full reach and at half of it, so that a thin part of the model is not stepped over. The
// lookups name their mip level because implicit derivatives are undefined in a loop that pixels
// leave at different times. The outline fills only what the model leaves open: a model alpha of
// 0.25 with a solid outline gives 0.25 + 0.75 = 1.
const char* const OutlineFragment = R"(
in vec2 vUv;
uniform sampler2D picture;
uniform vec4 outlineColor;
uniform vec2 reaches[MAX_TAPS];  // Round the rim, in the picture's coordinates.
uniform int taps;  // Not a constant: unrolled, the loop takes a software renderer seconds to compile.
out vec4 result;

void main() {
    vec4 model = texture(picture, vUv);
    float near = 0.0;
    // Where the model covers the pixel, or the rim is already as near as it gets, further looks change nothing.
    for (int i = 0; i < taps && near < 1.0 && model.a < 1.0; ++i) {
        vec2 reach = reaches[i];
        near = max(near, max(textureLod(picture, vUv + reach, 0.0).a, textureLod(picture, vUv + reach * 0.5, 0.0).a));
    }
    result = model + vec4(outlineColor.rgb, 1.0) * outlineColor.a * near * (1.0 - model.a);
}
)";

}  // namespace engine::gl::shaders
