/*
 * Builds the vertex and fragment shaders into one program and sets the uniforms that switch it
 * between mask, plain, lit and outlined drawing. The constructor compiles, links and looks up the
 * uniform locations once; if a step fails, program_ stays 0 and ok() says so before anything is
 * drawn. Use binds the program and turns the modes off, and the setters change them between draw
 * calls. Those setters write to whichever program is current, so Use has to come first.
 */
#include "platform/backend/sdl/gl_sprite_program.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

// Maps target pixels to clip space from -1 to 1: in a frame 800 wide, x = 200 gives 200 / 800 * 2
// - 1 = -0.5. The locations 0, 1 and 2 must agree with DescribeVertices.
constexpr const char* kVertexShader = R"(#version 330 core
uniform vec2 frameSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 tint;
out vec2 uv;
out vec4 colour;
void main() {
  gl_Position = vec4(position / frameSize * 2.0 - 1.0, 0.0, 1.0);
  uv = texCoord;
  colour = tint;
}
)";

// The mask pass keeps the pixels whose alpha exceeds the cut-off, compared in whole steps of
// 1/255 as the software rasteriser compares bytes. Lit quads take the light at the pixel's
// centre; an outlined quad reads whole texels of its region (clear outside it) and paints the
// clear ones near an opaque one, as the software rasteriser does.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
uniform bool maskPass;
uniform bool lit;
uniform vec3 ambient;
uniform int pointCount;
uniform vec4 pointShapes[16];
uniform vec3 pointColours[16];
uniform bool outlined;
uniform vec4 region;
uniform float thickness;
uniform vec4 outlineColour;
in vec2 uv;
in vec4 colour;
out vec4 fragment;

vec4 Texel(ivec2 at, ivec2 size, ivec4 bounds) {
  if (at.x < bounds.x || at.y < bounds.y || at.x >= bounds.z || at.y >= bounds.w) return vec4(0.0);
  ivec2 inside = clamp(at, ivec2(0), size - 1);
  return texelFetch(picture, ivec2(inside.x, size.y - 1 - inside.y), 0);
}

vec3 Light() {
  vec3 light = ambient;
  for (int i = 0; i < pointCount; ++i) {
    vec4 shape = pointShapes[i];
    float t = clamp((shape.w - distance(gl_FragCoord.xy, shape.xy)) / max(shape.w - shape.z, 1e-4), 0.0, 1.0);
    light += pointColours[i] * (t * t * (3.0 - 2.0 * t));
  }
  return min(light, vec3(1.0));
}

void main() {
  if (maskPass) {
    if (round(texture(picture, uv).a * 255.0) <= round(colour.a * 255.0)) discard;
    fragment = vec4(0.0);
    return;
  }
  vec4 shaded;
  if (outlined) {
    ivec2 size = textureSize(picture, 0);
    vec2 at = vec2(uv.x * float(size.x), (1.0 - uv.y) * float(size.y));
    ivec4 bounds = ivec4(floor(region.xy), ceil(region.xy + region.zw));
    ivec2 cell = ivec2(floor(at));
    vec4 texel = Texel(cell, size, bounds);
    if (texel.a > 0.0) {
      shaded = texel * colour;
    } else {
      int reach = int(ceil(thickness));
      bool near = false;
      for (int jy = -reach; jy <= reach && !near; ++jy) {
        for (int jx = -reach; jx <= reach && !near; ++jx) {
          vec2 offset = vec2(cell + ivec2(jx, jy)) + 0.5 - at;
          near = dot(offset, offset) <= thickness * thickness && Texel(cell + ivec2(jx, jy), size, bounds).a > 0.0;
        }
      }
      if (!near) discard;
      shaded = vec4(outlineColour.rgb, outlineColour.a * colour.a);
    }
  } else {
    shaded = texture(picture, uv) * colour;
  }
  if (lit) shaded.rgb *= Light();
  fragment = shaded;
}
)";

/// Whether a shader compiled or a program linked (`status`); when not, the driver's reason is
/// logged after `failure`.
bool Passed(GLuint object, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
            void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* failure) {
  GLint done = 0;
  // Shaders and programs have separate query functions with the same signature, so the caller
  // passes the matching pair.
  getStatus(object, status, &done);
  if (done) return true;
  // Zeroed so that the text is terminated even if the driver writes nothing; longer logs are cut
  // to fit.
  char log[1024] = {};
  getLog(object, sizeof log, nullptr, log);
  Debug::LogError(std::string(failure) + log);
  return false;
}

// Returns 0 after a failure, with the shader already deleted, so the caller has nothing to free.
GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  // The null length array tells OpenGL that the source ends at its terminating zero.
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  if (Passed(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "A drawing shader did not compile: ")) return shader;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlSpriteProgram::GlSpriteProgram() {
  GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  // Compiled even if the vertex shader failed, so that one run logs the errors of both.
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    if (!Passed(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "The drawing shaders did not link: ")) {
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader attached to a live program is only marked for deletion and lasts as long as that
  // program, so both can be released here whether or not linking worked.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  if (!program_) return;
  // A uniform the linked program does not use gets location -1, which the glUniform calls silently
  // ignore.
  frameSize_ = glGetUniformLocation(program_, "frameSize");
  maskPass_ = glGetUniformLocation(program_, "maskPass");
  lit_ = glGetUniformLocation(program_, "lit");
  ambient_ = glGetUniformLocation(program_, "ambient");
  pointCount_ = glGetUniformLocation(program_, "pointCount");
  pointShapes_ = glGetUniformLocation(program_, "pointShapes");
  pointColours_ = glGetUniformLocation(program_, "pointColours");
  outlined_ = glGetUniformLocation(program_, "outlined");
  region_ = glGetUniformLocation(program_, "region");
  thickness_ = glGetUniformLocation(program_, "thickness");
  outlineColour_ = glGetUniformLocation(program_, "outlineColour");
  // glUniform1i writes to the current program, so it is bound first. The sampler holds a texture
  // unit number, and 0 matches the GL_TEXTURE0 that BeginFrame activates.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);
}

GlSpriteProgram::~GlSpriteProgram() {
  if (program_) glDeleteProgram(program_);
}

// Uniforms keep their values from frame to frame, so the modes are reset here.
// GlRenderDevice::Draw counts on lit and outlined starting off.
void GlSpriteProgram::Use(int frameWidth, int frameHeight) const {
  glUseProgram(program_);
  glUniform2f(frameSize_, float(frameWidth), float(frameHeight));
  glUniform1i(maskPass_, 0);
  glUniform1i(lit_, 0);
  glUniform1i(outlined_, 0);
}

// In the mask pass the shader returns before it looks at lit or outlined, and it reads the vertex
// alpha as the cut-off instead of a tint.
void GlSpriteProgram::SetMaskPass(bool maskPass) const { glUniform1i(maskPass_, maskPass ? 1 : 0); }

void GlSpriteProgram::SetLighting(const Lighting& lighting) const {
  glUniform3f(ambient_, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
  GLfloat shapes[Lighting::kMaxPointLights * 4] = {}, colours[Lighting::kMaxPointLights * 3] = {};
  // Lights past the limit are dropped. The limit must not exceed 16, the length of the shader's
  // arrays.
  const size_t count = std::min(lighting.points.size(), Lighting::kMaxPointLights);
  for (size_t i = 0; i < count; ++i) {
    const PointLight& point = lighting.points[i];
    // The shader gives full light up to the inner radius and none from the outer one, with a
    // smooth curve between. For radii 10 and 30, a pixel at distance 25 has t = 5 / 20 = 0.25 and
    // receives 0.0625 * 2.5, about 0.16 of the colour.
    shapes[i * 4] = point.centre.x, shapes[i * 4 + 1] = point.centre.y;
    shapes[i * 4 + 2] = point.innerRadius, shapes[i * 4 + 3] = point.outerRadius;
    colours[i * 3] = point.color.r, colours[i * 3 + 1] = point.color.g, colours[i * 3 + 2] = point.color.b;
  }
  glUniform1i(pointCount_, GLint(count));
  // The shader's loop then runs zero times, so the arrays of an earlier list are not read.
  if (count == 0) return;
  glUniform4fv(pointShapes_, GLsizei(count), shapes);
  glUniform3fv(pointColours_, GLsizei(count), colours);
}

// Light scales the colour and leaves alpha alone, using the values of the latest SetLighting.
void GlSpriteProgram::SetLit(bool lit) const { glUniform1i(lit_, lit ? 1 : 0); }

// A quad passed here needs a texture; Draw marks only textured quads as outlined. Null just turns
// the mode off.
void GlSpriteProgram::SetOutline(const DrawQuad* quad) const {
  glUniform1i(outlined_, quad ? 1 : 0);
  if (!quad) return;
  const float w = float(quad->texture->width()), h = float(quad->texture->height());
  // The quad's own region in texels, not the grown one: x 0.5 and width 0.25 of a 64-texel texture
  // give 32 and 16. The shader treats texels outside it as clear, so the grown rim cannot show
  // neighbouring pictures in the same texture.
  glUniform4f(region_, quad->uv.x * w, quad->uv.y * h, quad->uv.width * w, quad->uv.height * h);
  // The shader searches this far, rounded up, in each direction: a thickness of 2 means up to 25
  // texel checks for a clear pixel.
  glUniform1f(thickness_, quad->outline.thickness);
  glUniform4f(outlineColour_, quad->outline.color.r, quad->outline.color.g, quad->outline.color.b, quad->outline.color.a);
}

void GlSpriteProgram::DescribeVertices() {
  // Stride and offsets follow the struct, but a change to a field's type or count needs the calls
  // below changed too.
  constexpr GLsizei stride = sizeof(GlVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, s)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales bytes to 0 to 1, so a tint of 255 arrives as 1.0. The mask pass multiplies by
  // 255 and rounds to get the cut-off byte back.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GlVertex, r)));
}

}  // namespace engine
