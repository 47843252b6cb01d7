// Vector, quaternion and matrix operations.
#include "platform/Math.h"

#include <numbers>

namespace pelumo {

namespace {
// Implements rotations as quaternions with w first, and affine matrices whose first three columns
// are the transformed axes and whose last column is the translation. Callers pass and receive
// degrees; radians stay inside. QuatFromEuler and EulerFromQuat rely on the same order, y * x * z,
// so a change to one needs the matching change in the other. Trs builds its columns with Rotate,
// and InverseAffine undoes the result unless the scale is close to zero.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The axis must have length 1. Half the angle is used because Rotate multiplies by the quaternion
// on both sides: 90 degrees about y gives w and y of about 0.707.
Quat AxisAngle(const Vec3& axis, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
}

float Positive(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0)
        a += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 after the addition above,
    // which would fall outside [0, 360).
    if (a >= 360.0f)
        a -= 360.0f;
    // Snap values that are 360 apart from rounding noise.
    if (std::fabs(a - 360.0f) < 1e-4f)
        a = 0;
    return a;
}
}  // namespace

Quat operator*(const Quat& a, const Quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quat QuatFromEuler(const Vec3& degrees) {
    Quat qx = AxisAngle({1, 0, 0}, degrees.x);
    Quat qy = AxisAngle({0, 1, 0}, degrees.y);
    Quat qz = AxisAngle({0, 0, 1}, degrees.z);
    return qy * qx * qz;
}

// cosX is never negative, so x comes out within 90 degrees of level, and other inputs return as an
// equal turn with different angles: (120, 0, 0) comes back as (60, 180, 180).
Vec3 EulerFromQuat(const Quat& q) {
    // Rotation matrix entries of q, then the z-x-y decomposition.
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float m12 = 2 * (yz - wx);  // row 1, col 2
    float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz);
    // The cosine of x from the other two entries of its row: asin alone loses a few hundredths
    // of a degree near straight up or down, enough to misplace a card laid flat.
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float x = std::atan2(-m12, cosX);
    float y, z;
    if (cosX > 1e-3f) {
        float m02 = 2 * (xz + wy), m22 = 1 - 2 * (xx + yy);
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // With x at about 90 degrees up or down, y and z turn about the same line and cannot be
        // told apart, so z is set to 0 and y takes the whole turn.
        float m20 = 2 * (xz - wy), m00 = 1 - 2 * (yy + zz);
        y = std::atan2(-m20, m00);
        z = 0;
    }
    return {Positive(x * kRadToDeg), Positive(y * kRadToDeg), Positive(z * kRadToDeg)};
}

// Flipping the vector part inverts only a quaternion of length 1; Rotate depends on this too.
Quat Inverse(const Quat& q) {
    return {q.w, -q.x, -q.y, -q.z};
}

Vec3 Rotate(const Quat& q, const Vec3& v) {
    Quat p{0, v.x, v.y, v.z};
    Quat r = q * p * Inverse(q);
    return {r.x, r.y, r.z};
}

Quat QuatFromAxes(const Vec3& x, const Vec3& y, const Vec3& z) {
    // The matrix with the axes as columns, read as a quaternion (the largest-term branch keeps
    // it exact for every turn).
    float m00 = x.x, m11 = y.y, m22 = z.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times the component it takes from the root. Choosing a large one
    // keeps s at 2 or more for a proper rotation; a half turn about x has w = 0, takes the next
    // branch and gets s = 4.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {0.25f * s, (y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {(y.z - z.y) / s, 0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(z.x - x.z) / s, (y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s};
    } else {
        float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(x.y - y.x) / s, (z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s};
    }
    return q;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    float cosine = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    Quat to = b;
    // A quaternion and its negative are the same rotation; flipping b picks the shorter way round.
    if (cosine < 0) {
        cosine = -cosine;
        to = {-b.w, -b.x, -b.y, -b.z};
    }
    float wa = 1 - t, wb = t;
    // Close to parallel, the sine below nears zero, so the plain linear weights are kept and the
    // normalising step restores the length.
    if (cosine < 0.9995f) {
        float angle = std::acos(cosine);
        float sine = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    Quat r{wa * a.w + wb * to.w, wa * a.x + wb * to.x, wa * a.y + wb * to.y, wa * a.z + wb * to.z};
    float len = std::sqrt(r.w * r.w + r.x * r.x + r.y * r.y + r.z * r.z);
    return len > 0 ? Quat{r.w / len, r.x / len, r.y / len, r.z / len} : a;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    }
    return r;
}

Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Scale acts along the object's own axes, before the rotation.
    Vec3 ax = Rotate(rotation, {1, 0, 0}) * scale.x;
    Vec3 ay = Rotate(rotation, {0, 1, 0}) * scale.y;
    Vec3 az = Rotate(rotation, {0, 0, 1}) * scale.z;
    Mat4 r;
    r.m[0][0] = ax.x, r.m[0][1] = ay.x, r.m[0][2] = az.x, r.m[0][3] = position.x;
    r.m[1][0] = ax.y, r.m[1][1] = ay.y, r.m[1][2] = az.y, r.m[1][3] = position.y;
    r.m[2][0] = ax.z, r.m[2][1] = ay.z, r.m[2][2] = az.z, r.m[2][3] = position.z;
    return r;
}

// Expects a bottom row of 0, 0, 0, 1, which is never read.
Mat4 InverseAffine(const Mat4& a) {
    // Invert the 3x3 part by cofactors, then the translation.
    const auto& m = a.m;
    float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    Mat4 r;
    // A matrix that flattens space has no inverse; the caller gets the identity and no error.
    if (std::fabs(det) < 1e-12f)
        return r;
    float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    for (int i = 0; i < 3; ++i) {
        // Uses the finished 3x3 inverse, so it must come after it: the old offset is turned back
        // and negated.
        r.m[i][3] = -(r.m[i][0] * m[0][3] + r.m[i][1] * m[1][3] + r.m[i][2] * m[2][3]);
    }
    return r;
}

Vec3 TransformPoint(const Mat4& a, const Vec3& p) {
    return {a.m[0][0] * p.x + a.m[0][1] * p.y + a.m[0][2] * p.z + a.m[0][3],
            a.m[1][0] * p.x + a.m[1][1] * p.y + a.m[1][2] * p.z + a.m[1][3],
            a.m[2][0] * p.x + a.m[2][1] * p.y + a.m[2][2] * p.z + a.m[2][3]};
}

// Scale still applies, so a unit direction may come out with another length.
Vec3 TransformDirection(const Mat4& a, const Vec3& d) {
    return {a.m[0][0] * d.x + a.m[0][1] * d.y + a.m[0][2] * d.z,
            a.m[1][0] * d.x + a.m[1][1] * d.y + a.m[1][2] * d.z,
            a.m[2][0] * d.x + a.m[2][1] * d.y + a.m[2][2] * d.z};
}

// The lower bound is excluded and the upper kept: 190 gives -170, and -180 gives 180.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a <= -180.0f)
        a += 360.0f;
    if (a > 180.0f)
        a -= 360.0f;
    return a;
}

}  // namespace pelumo
