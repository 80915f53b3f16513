#pragma once

#include <QIcon>
#include <QImage>

namespace resources {

inline constexpr char icoRightsClass[] = "icoRightsClass";
inline constexpr char icoUserAdminEditor[] = "icoUserAdminEditor";
inline constexpr char icoUserClass[] = "icoUserClass";

/// The 16 x 16, 24-bit bitmap of one of the keys above, on a magenta ground that the studio leaves out.
QImage TreeImage(const QString& key);

/// The image of a toolbar button, by the button's key.
QIcon ButtonImage(const QString& key);

} // namespace resources
