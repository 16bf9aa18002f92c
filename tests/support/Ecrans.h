#pragma once
// The screens the tests run on (offscreen): the smallest the program is built for, and a usual
// laptop's screen to its right. Windows open on the first one.
#include <QRect>

namespace korvel::test {

inline const QRect kEcranPetit(0, 0, 1280, 720);
inline const QRect kEcranPortable(1280, 0, 1366, 768);

}  // namespace korvel::test
