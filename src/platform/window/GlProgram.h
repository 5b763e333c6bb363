#pragma once
// An OpenGL shader program built from the sources of its vertex and fragment stages (GLSL 3.30
// core). Needs the window's GL context current. Main thread only.
#include <string>

namespace engine {

class GlProgram {
  public:
    // Throws std::runtime_error with the compiler's or linker's message.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // -1 for a uniform the program does not use.
    int Uniform(const char* name) const;

  private:
    unsigned id_ = 0;
};

}  // namespace engine
