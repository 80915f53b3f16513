#pragma once

#include <QtGlobal>

namespace MDivuzivTree {

void SetHourglass();
void ResetMousePointer();

/// Shows the hourglass for the length of a scope, however that ends.
class Hourglass {
public:
    Hourglass() { SetHourglass(); }
    ~Hourglass() { ResetMousePointer(); }
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace MDivuzivTree
