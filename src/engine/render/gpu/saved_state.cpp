/*
 * Reads the OpenGL state into fields on construction and writes it back on destruction, so the
 * object's scope bounds the drawing done in between. Both halves must cover the same state, and
 * _switches runs parallel to SWITCHES by index.
 */
#include "engine/render/gpu/saved_state.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

constexpr std::array<GLenum, 5> SWITCHES{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST,
                                         GL_STENCIL_TEST};

}  // namespace

SavedState::SavedState() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
  glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_buffer);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &_writesDepth);
  glGetIntegerv(GL_VIEWPORT, _viewport.data());
  for (size_t unit = 0; unit < _textures.size(); ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_textures[unit]);
  }
  for (size_t index = 0; index < SWITCHES.size(); ++index) {
    // Has to be read before the switch is turned off, or false would be stored for all of them.
    _switches[index] = glIsEnabled(SWITCHES[index]);
    glDisable(SWITCHES[index]);
  }
}

SavedState::~SavedState() {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glUseProgram(_program);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glDepthMask(_writesDepth);
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
  for (size_t unit = 0; unit < _textures.size(); ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    // A texture may be deleted while this object lives. Binding its old name would make a new,
    // empty texture under it, so the unit gets 0 instead.
    glBindTexture(GL_TEXTURE_2D, glIsTexture(_textures[unit]) ? _textures[unit] : 0);
  }
  for (size_t index = 0; index < SWITCHES.size(); ++index) {
    _switches[index] ? glEnable(SWITCHES[index]) : glDisable(SWITCHES[index]);
  }
}

}  // namespace Engine
