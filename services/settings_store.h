#pragma once

#include "services/settings_tree.h"

#include <QHash>
#include <QObject>

#include <functional>

/// A dotted path such as `tdbU.Splits(1).Columns("Code").Width`. It names a node of the settings tree
/// and, counted from the editor window ("Me"), the property that the setting belongs to.
using SettingPath = QString;

/// The settings that no control carries.
namespace setting {
inline constexpr char saveOnExit[] = "SaveOnExit";
inline constexpr char requestOnDelete[] = "RequestOnDelete";
inline constexpr char currentLCID[] = "CurrentLCID";
inline constexpr char columnOrders[] = "TDBUColOrders";
} // namespace setting

/// The settings of one window: built-in defaults, overridden from a section of the settings file,
/// applied to the window's properties and read back from them.
class CInit {
public:
    /// The object that paths start from.
    QObject* Motherobject = nullptr;

    // The tree
    /// Merges the defaults of that name into the tree. The name is also the section of the file.
    void LoadDefaultInit(const QString& Name);
    void WriteAValueToCInits(const SettingPath& key, const QVariant& val);
    QVariant ReadAValueFromCInits(const SettingPath& key, const QVariant& DefaultVal);
    void DeleteAValueInCInits(const SettingPath& key);
    bool ParamExist(const SettingPath& key);
    /// Whether an option equals True, as it does when it is missing.
    bool IsOn(const SettingPath& key);

    // The file
    /// Overrides the leaves that the file has a usable value for.
    void LoadInits(const QString& path);
    /// Writes every leaf; without a path, to the file last used.
    void SaveInits(const QString& path = {});
    void WriteToIni(const QString& Entry, const QVariant& val);

    // The window, in settings_transfer.cpp
    /// Applies the leaves at and below `Name`. Where a property refuses the file's value, the
    /// default takes its place.
    void SetInitToControl(const SettingPath& Name);
    /// Reads the leaves at and below `Name` back.
    void GetInitFromControl(const SettingPath& Name);
    void SetInitToMotherObject();

    /// "True" and "False" become truth values, what begins with a digit a number, the rest stays text.
    static QVariant ParseValue(QString text);
    static QString FormatValue(const QVariant& value);

private:
    using LeafVisitor = std::function<void(const SettingPath&, CInitItem&)>;

    CInitItem* FindItem(const SettingPath& path);
    static void ForEachLeaf(CInitItem& item, const SettingPath& path, const LeafVisitor& visit);
    void LoadItemsFromIni(CInitItems& level, const QString& prefix);
    void SaveItemsToIni(CInitItems& level, const QString& prefix);
    QString ReadIniValue(const SettingPath& key, const QString& defaultText) const;
    static void SetPropertyByPath(QObject& object, const SettingPath& path, const QVariant& value);
    static QVariant GetPropertyByPath(QObject& object, const SettingPath& path);

    CInitItems m_root;
    QString m_section;
    QString m_filePath;
    QHash<SettingPath, QVariant> m_defaults; ///< the leaves before the file was read, by folded path
};
