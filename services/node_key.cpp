#include "services/node_key.h"

#include "platform/com/values.h"
#include "resources/help_contexts.h"

namespace MDivuzivTree {

namespace {
constexpr int prefixLength = 4;
}

NodeKey MakeKey(const QString& prefix, qint32 id)
{
    return prefix + QString::number(id);
}

QString GetKeyPrefix(const NodeKey& key)
{
    return key.left(prefixLength);
}

qint32 GetIDFromKey(const NodeKey& key)
{
    return com::RoundToInt32(com::LeadingNumber(key.mid(prefixLength))).value_or(0);
}

bool IsUserClassKey(const NodeKey& key)
{
    return GetKeyPrefix(key) == userClassPrefix;
}

bool IsRightsClassKey(const NodeKey& key)
{
    return GetKeyPrefix(key) == rightsClassPrefix;
}

bool IsOwnNodeKey(const NodeKey& key)
{
    return GetKeyPrefix(key) == rootKey || IsUserClassKey(key) || IsRightsClassKey(key);
}

qint32 GetNodeHelpContext(const NodeKey& key)
{
    if (IsUserClassKey(key))
        return help::UserClass;
    if (IsRightsClassKey(key))
        return help::RightsClass;
    return IsOwnNodeKey(key) ? help::UserAdministration : help::None;
}

} // namespace MDivuzivTree
