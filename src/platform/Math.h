// Small vector, quaternion and matrix types for positions and angles on the table.
#pragma once

#include <cmath>

namespace pelumo {

// A point or direction on the screen.
struct Vec2 {
    float x = 0, y = 0;
};

// A point or direction in the scene: x and z span the table, y is the height.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    bool operator==(const Vec3& o) const = default;
    // Returns the component of an axis: 0 x, 1 y, 2 z.
    float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
    float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }
};

// Returns the dot product.
inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Returns the cross product (left-handed scene: x right, y up, z forward).
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Returns the length.
inline float Length(const Vec3& v) {
    return std::sqrt(Dot(v, v));
}
// Returns the vector scaled to length 1 (the zero vector stays zero).
inline Vec3 Normalize(const Vec3& v) {
    float len = Length(v);
    return len > 0 ? v * (1.0f / len) : v;
}

// A rotation.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
};

// Returns the rotation `a` followed... composed as a * b (b applied first).
Quat operator*(const Quat& a, const Quat& b);
// Returns the rotation of Euler angles in degrees, applied about z, then x, then y.
Quat QuatFromEuler(const Vec3& degrees);
// Returns Euler angles in degrees (each in [0, 360)) of a rotation; inverse of QuatFromEuler.
Vec3 EulerFromQuat(const Quat& q);
// Returns the inverse rotation.
Quat Inverse(const Quat& q);
// Returns `v` rotated by `q`.
Vec3 Rotate(const Quat& q, const Vec3& v);
// Returns the rotation that carries the x, y and z axes onto the unit vectors `x`, `y`, `z`
// (which must be at right angles and of the scene's handedness).
Quat QuatFromAxes(const Vec3& x, const Vec3& y, const Vec3& z);
// Returns the rotation a fraction `t` of the shortest way from `a` to `b`.
Quat Slerp(const Quat& a, const Quat& b, float t);

// An affine 4x4 matrix, column vectors, stored row-major: m[row][col].
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

// Returns a * b.
Mat4 operator*(const Mat4& a, const Mat4& b);
// Returns translation * rotation * scale.
Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale);
// Returns the inverse of an affine matrix.
Mat4 InverseAffine(const Mat4& a);
// Returns the point `p` transformed by `a`.
Vec3 TransformPoint(const Mat4& a, const Vec3& p);
// Returns the direction `d` transformed by `a` (no translation).
Vec3 TransformDirection(const Mat4& a, const Vec3& d);

// Returns `degrees` moved into (-180, 180].
float WrapAngle(float degrees);

}  // namespace pelumo
