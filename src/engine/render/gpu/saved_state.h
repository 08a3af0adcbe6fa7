#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// Lets one picture be drawn in the middle of another: switches the tests and blending off, and puts
// the OpenGL state back as it was when it ends.
class SavedState {
 public:
  SavedState();
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  ~SavedState();

 private:
  int _framebuffer = 0;
  int _program = 0;
  int _vertexArray = 0;
  int _buffer = 0;
  uint8_t _writesDepth = 0;
  std::array<int, 4> _viewport{};
  std::array<int, 8> _textures{};
  std::array<bool, 5> _switches{};
};

}  // namespace Engine
