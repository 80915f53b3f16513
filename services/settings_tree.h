#pragma once

#include <QString>
#include <QVariant>

#include <list>

struct CInitItem;

/// One level of the settings tree, in the order of insertion. Names compare without regard to case;
/// positions count from 1. A level holds a handful of nodes, so it is searched from the start.
class CInitItems {
public:
    /// When the name is taken, that node gets `Value` and is returned.
    CInitItem& Add(const QString& Name, const QVariant& Value = QString(), qint16 itp = 0);
    /// Null when there is no such node.
    CInitItem* Item(const QString& key);
    CInitItem* Item(int position);
    /// Removes a node with all below it; throws when there is no such node.
    void Delete(const QString& key);
    void Delete(int position);
    void Clear();
    qint32 Count() const;

    std::list<CInitItem>::iterator begin();
    std::list<CInitItem>::iterator end();

private:
    void Remove(const CInitItem* item);

    std::list<CInitItem> m_items;
};

/// A node of the settings tree. A leaf carries a setting; an inner node holds the empty text.
struct CInitItem {
    QString Name; ///< one component of a path, spelled as it was first written
    QVariant val;
    qint16 itp = 0;
    CInitItems itms;
};
