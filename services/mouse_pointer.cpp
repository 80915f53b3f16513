#include "services/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace MDivuzivTree {

void SetHourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ResetMousePointer()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace MDivuzivTree
