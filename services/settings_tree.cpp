/*
 * Keeps one level of the settings tree as a linked list, so nodes keep their addresses while
 * others come and go. Lookups by name and by position both yield a pointer or null, and the two
 * deletions hand that pointer to one shared removal.
 */
#include "services/settings_tree.h"

#include "platform/com/error.h"
#include "platform/com/keyed_collection.h"

CInitItem& CInitItems::Add(const QString& Name, const QVariant& Value, qint16 itp)
{
    if (CInitItem* existing = Item(Name)) {
        // The existing node keeps its spelling, its `itp` and its children.
        existing->val = Value;
        return *existing;
    }
    return m_items.emplace_back(CInitItem{Name, Value, itp, {}});
}

CInitItem* CInitItems::Item(const QString& key)
{
    for (CInitItem& item : m_items) {
        if (com::SameName(item.Name, key))
            return &item;
    }
    return nullptr;
}

CInitItem* CInitItems::Item(int position)
{
    // With three nodes, position 3 steps twice from the start, while 0 and 4 give null.
    return position >= 1 && position <= Count() ? &*std::next(begin(), position - 1) : nullptr;
}

void CInitItems::Delete(const QString& key)
{
    Remove(Item(key));
}

void CInitItems::Delete(int position)
{
    Remove(Item(position));
}

void CInitItems::Remove(const CInitItem* item)
{
    if (!item)
        throw com::Error(com::NoSuchElement, "There is no such setting.");
    m_items.remove_if([item](const CInitItem& candidate) { return &candidate == item; });
}

void CInitItems::Clear()
{
    m_items.clear();
}

qint32 CInitItems::Count() const
{
    return qint32(m_items.size());
}

std::list<CInitItem>::iterator CInitItems::begin()
{
    return m_items.begin();
}

std::list<CInitItem>::iterator CInitItems::end()
{
    return m_items.end();
}
