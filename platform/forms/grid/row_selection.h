#pragma once

#include "platform/data/row_set.h"

#include <QSet>

namespace forms {

/// The selected records in the order in which they were selected. Adding and asking take constant time.
class RowSelection {
public:
    const QList<data::Bookmark>& Bookmarks() const { return m_inOrder; }
    bool Contains(data::Bookmark bookmark) const { return m_members.contains(bookmark); }

    void Add(data::Bookmark bookmark)
    {
        if (!Contains(bookmark)) {
            m_members << bookmark;
            m_inOrder << bookmark;
        }
    }

    template <class Predicate>
    void RemoveIf(Predicate remove)
    {
        m_inOrder.removeIf(
            [&](data::Bookmark bookmark) { return remove(bookmark) && m_members.remove(bookmark); });
    }

private:
    QList<data::Bookmark> m_inOrder;
    QSet<data::Bookmark> m_members;
};

} // namespace forms
