/*
 * Postpones an action until nested event loops have ended. A waiter object checks the loop level
 * whenever the event dispatcher wakes or is about to block, then queues the action. If the context
 * is destroyed first, the waiter goes with it and the action is dropped.
 */
#include "studio/event_loops.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QTimer>

namespace studio {

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

void RunAtLoopLevel(int level, QObject& context, std::function<void()> action)
{
    auto* waiter = new QObject(&context);
    const auto check = [=] {
        if (LoopLevel() > level)
            return;
        // Queued, so that the action does not run inside the dispatcher's own signal.
        QAbstractEventDispatcher::instance()->disconnect(waiter);
        QTimer::singleShot(0, waiter, [=] {
            waiter->deleteLater();
            // Another loop may have started since the check, in which case the wait begins anew.
            if (LoopLevel() > level)
                RunAtLoopLevel(level, *waiter->parent(), action);
            else
                action();
        });
    };
    for (const auto signal : {&QAbstractEventDispatcher::awake, &QAbstractEventDispatcher::aboutToBlock})
        QObject::connect(QAbstractEventDispatcher::instance(), signal, waiter, check);
}

} // namespace studio
