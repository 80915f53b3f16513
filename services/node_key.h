#pragma once

// The keys of the add-in's nodes in the studio's tree: four letters and a record ID in decimal.
// The two folders have their records' prefix and the ID 0.

#include <QString>

using NodeKey = QString;

namespace MDivuzivTree {

inline constexpr char rootKey[] = "USR0";
inline constexpr char userClassPrefix[] = "USRC";
inline constexpr char rightsClassPrefix[] = "USRR";

NodeKey MakeKey(const QString& prefix, qint32 id);
QString GetKeyPrefix(const NodeKey& key);
/// 0 when no number within 32 bits follows the prefix.
qint32 GetIDFromKey(const NodeKey& key);
/// Whether the key names a user class or their folder.
bool IsUserClassKey(const NodeKey& key);
/// Whether the key names a rights class or their folder.
bool IsRightsClassKey(const NodeKey& key);
bool IsOwnNodeKey(const NodeKey& key);
qint32 GetNodeHelpContext(const NodeKey& key);

} // namespace MDivuzivTree
