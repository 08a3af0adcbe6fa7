#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

// The primitives that models are made of, as bare triangles around the origin.
namespace Engine::Shapes {

struct Face {
  // cross(b - a, c - a) points out of the shape.
  std::array<glm::vec3, 3> Corners;
  // Which segment of the profile and which side the face lies on: what bands and stripes colour by.
  int Band = 0;
  int Side = 0;
};

using Shape = std::vector<Face>;
using Outline = std::vector<glm::vec2>;

struct TubePoint {
  glm::vec3 Position;
  float Radius;
};

// `taper` scales the top face in x and z.
Shape Box(glm::vec3 size, float bevel, glm::vec2 taper);

// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. Less
// than a full `arc` (degrees) leaves a gap that faces +z.
Shape Lathe(Outline profile, int sides, float arc);

// An outline in the xy plane, in either winding, given a depth along z.
Shape Extrusion(Outline outline, float depth, float bevel);

// A limb, branch or rope. `smooth` above 1 puts that many curved segments between two points.
Shape Tube(const std::vector<TubePoint>& path, int sides, int smooth);

// An offset within -1..1 on each axis that depends only on the point, so that faces which share a corner
// stay joined when it is moved.
glm::vec3 Jitter(glm::vec3 point);

// Profiles for Lathe.
Outline CylinderProfile(float bottomRadius, float topRadius, float height, float bevel);
// Of the unit sphere, between two heights in -1..1.
Outline SphereProfile(int segments, float from, float to);
Outline RingProfile(float radius, float thickness);

}  // namespace Engine::Shapes
