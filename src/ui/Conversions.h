#pragma once
// Texts cross between the store (UTF-8 std::string) and the windows (QString) in one place.
#include <QString>
#include <string>

namespace korvel {

inline QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace korvel
