#include "platform/backend/sdl/gl_sprite_program.h"

#include <cstddef>
#include <string>

#include "platform/core/log.h"

namespace engine {
namespace {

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
// 1/255 as the software rasteriser compares bytes.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
uniform bool maskPass;
in vec2 uv;
in vec4 colour;
out vec4 fragment;
void main() {
  vec4 texel = texture(picture, uv);
  if (maskPass) {
    if (round(texel.a * 255.0) <= round(colour.a * 255.0)) discard;
    fragment = vec4(0.0);
    return;
  }
  fragment = texel * colour;
}
)";

/// Whether a shader compiled or a program linked (`status`); when not, the driver's reason is
/// logged after `failure`.
bool Passed(GLuint object, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
            void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* failure) {
  GLint done = 0;
  getStatus(object, status, &done);
  if (done) return true;
  char log[1024] = {};
  getLog(object, sizeof log, nullptr, log);
  Debug::LogError(std::string(failure) + log);
  return false;
}

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  if (Passed(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "A drawing shader did not compile: ")) return shader;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlSpriteProgram::GlSpriteProgram() {
  GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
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
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  if (!program_) return;
  frameSize_ = glGetUniformLocation(program_, "frameSize");
  maskPass_ = glGetUniformLocation(program_, "maskPass");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);
}

GlSpriteProgram::~GlSpriteProgram() {
  if (program_) glDeleteProgram(program_);
}

void GlSpriteProgram::Use(int frameWidth, int frameHeight) const {
  glUseProgram(program_);
  glUniform2f(frameSize_, float(frameWidth), float(frameHeight));
  glUniform1i(maskPass_, 0);
}

void GlSpriteProgram::SetMaskPass(bool maskPass) const { glUniform1i(maskPass_, maskPass ? 1 : 0); }

void GlSpriteProgram::DescribeVertices() {
  constexpr GLsizei stride = sizeof(GlVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, s)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GlVertex, r)));
}

}  // namespace engine
