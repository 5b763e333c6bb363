/*
 * Joins two buffers in one vertex array: corners, read once per vertex, and instance records, read
 * once per instance. The constructor fixes the attribute layout, so setting vertices or instances
 * later only replaces a buffer's contents and a count, and drawing needs nothing but the array
 * bound. Attribute indices 0 to 11 have to agree with the inputs of the shader program in use at
 * the draw.
 */
#include "platform/window/GlMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

namespace {

// The pointer call captures whichever buffer is bound to GL_ARRAY_BUFFER at that moment, so the
// right one must be bound first. A divisor of 1 moves the attribute on once per instance, 0 once
// per vertex.
void Attribute(GLuint index, int size, GLsizei stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, perInstance ? 1 : 0);
}

}  // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &instanceBuffer_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei v = sizeof(Vertex3D);
    Attribute(0, 3, v, offsetof(Vertex3D, position), false);
    Attribute(1, 3, v, offsetof(Vertex3D, normal), false);
    Attribute(2, 4, v, offsetof(Vertex3D, color), false);
    Attribute(3, 2, v, offsetof(Vertex3D, uv), false);
    Attribute(4, 1, v, offsetof(Vertex3D, paint), false);
    Attribute(5, 1, v, offsetof(Vertex3D, textured), false);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    constexpr GLsizei i = sizeof(Instance3D);
    // An attribute holds at most four floats, so the matrix takes indices 6 to 9: column 2 goes to
    // index 8, 32 bytes into `model`.
    for (GLuint column = 0; column < 4; ++column)
        Attribute(6 + column, 4, i, offsetof(Instance3D, model) + column * 4 * sizeof(float), true);
    Attribute(10, 4, i, offsetof(Instance3D, color), true);
    Attribute(11, 1, i, offsetof(Instance3D, glow), true);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &array_);
}

// Replaces the whole buffer; an empty list leaves a count of 0, which makes Draw return early.
void GlMesh::SetVertices(const std::vector<Vertex3D>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex3D)),
                 vertices.data(), GL_STATIC_DRAW);
    vertices_ = static_cast<int>(vertices.size());
}

void GlMesh::SetInstances(const std::vector<Instance3D>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance3D)),
                 instances.data(), GL_STREAM_DRAW);
    instances_ = static_cast<int>(instances.size());
}

void GlMesh::Draw() const {
    if (empty())
        return;
    // The array stays bound afterwards; the program and textures are the caller's to bind.
    glBindVertexArray(array_);
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertices_, instances_);
}

}  // namespace engine
