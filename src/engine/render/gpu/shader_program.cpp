/*
 * Compiles and links a pair of shader sources and uploads their uniform values. Use() builds the
 * program when there is none, and Build() lists the active uniforms once, so that Locate() and
 * SetProperties() work from that list without asking OpenGL again. Values go to whichever program
 * is current, so Use() has to come before Set() and SetProperties().
 */
#include "engine/render/gpu/shader_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include "engine/render/material.h"

namespace Engine {

namespace {

// GLSL ES wants the version line ahead of all else, so this is handed over as the first piece of
// each source.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
using Message = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* pieces[] = {PREAMBLE, source.c_str()};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes when the program does. Marking it before the
  // check means that a throw leaves no shader behind.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  Message message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  throw std::runtime_error(std::string("Shaders do not link: ") + message.data());
}

}  // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void ShaderProgram::Use() {
  if (!_program.Exists()) Build();
  glUseProgram(_program.Id());
}

void ShaderProgram::Build() {
  const GLuint program = _program.Id();
  try {
    AttachShader(program, GL_VERTEX_SHADER, _vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, _fragmentSource);
    Link(program);
  } catch (...) {
    // Otherwise the next Use() would find a program that exists but never linked, and would skip
    // the build.
    _program.Release();
    throw;
  }
  // Locations belong to one linked program, so those of an earlier build must not survive.
  _uniforms.clear();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> text{};
    Uniform uniform{};
    glGetActiveUniform(program, index, text.size(), nullptr, &uniform.Count, &uniform.Type, text.data());
    const std::string_view name = text.data();
    // OpenGL reports an array by its first element: "_Points[0]" is kept as "_Points". Without a
    // bracket find() gives npos, and the whole name stays.
    uniform.Name = name.substr(0, name.find('['));
    uniform.Location = glGetUniformLocation(program, text.data());
    _uniforms.push_back(std::move(uniform));
  }
}

int ShaderProgram::Locate(std::string_view name) const {
  for (const Uniform& uniform : _uniforms) {
    if (uniform.Name == name) return uniform.Location;
  }
  // OpenGL ignores values sent to location -1, which is how Set() passes over a uniform that the
  // program lacks.
  return -1;
}

void ShaderProgram::Set(std::string_view name, int value) { glUniform1i(Locate(name), value); }

void ShaderProgram::Set(std::string_view name, float value) { glUniform1f(Locate(name), value); }

void ShaderProgram::Set(std::string_view name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }

void ShaderProgram::Set(std::string_view name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }

void ShaderProgram::Set(std::string_view name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }

void ShaderProgram::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

// Needs at least one value, as front() of an empty span is undefined.
void ShaderProgram::Set(std::string_view name, std::span<const Vec4> values) {
  glUniform4fv(Locate(name), values.size(), &values.front().x);
}

void ShaderProgram::SetProperties(const Material& material) {
  for (const Uniform& uniform : _uniforms) {
    if (!uniform.Name.starts_with('_')) continue;
    if (uniform.Count > 1) {
      // A copy, so that fitting it to the declared length leaves the material alone. With 3
      // vectors set for an array of 8, the last 5 are zero; surplus vectors are cut off.
      std::vector<Vec4> values = material.GetVectorArray(uniform.Name);
      values.resize(uniform.Count, Vec4(0));
      glUniform4fv(uniform.Location, uniform.Count, &values[0].x);
      continue;
    }
    // Uniforms of a type not listed below, such as samplers, are left untouched.
    const Vec4 value = material.GetVector(uniform.Name);
    if (uniform.Type == GL_FLOAT) glUniform1f(uniform.Location, value.x);
    if (uniform.Type == GL_FLOAT_VEC2) glUniform2fv(uniform.Location, 1, &value.x);
    if (uniform.Type == GL_FLOAT_VEC3) glUniform3fv(uniform.Location, 1, &value.x);
    if (uniform.Type == GL_FLOAT_VEC4) glUniform4fv(uniform.Location, 1, &value.x);
  }
}

}  // namespace Engine
