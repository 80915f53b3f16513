#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace com {

/// Whether two names are the same without regard to case, for all of Unicode.
inline bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Items in the order in which they were added, each found in constant time by a key that
/// compares as SameName does. The first item under a key stays.
template <class T>
class KeyedCollection {
public:
    /// False, and nothing is added, when the key is taken.
    bool Add(QString key, T item)
    {
        qsizetype& position = m_positions[std::move(key).toCaseFolded()];
        if (position != 0)
            return false;
        m_items.push_back(std::move(item));
        position = Count();
        return true;
    }

    /// The item under `key`, or null.
    const T* Find(const QString& key) const
    {
        const qsizetype position = m_positions.value(key.toCaseFolded());
        return position == 0 ? nullptr : &m_items[position - 1];
    }

    void Reserve(qsizetype count)
    {
        m_items.reserve(count);
        m_positions.reserve(count);
    }

    qsizetype Count() const { return std::ssize(m_items); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
    QHash<QString, qsizetype> m_positions; ///< by folded key, counted from 1
};

} // namespace com
