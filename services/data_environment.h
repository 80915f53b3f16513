#pragma once

#include "platform/data/recordset.h"

#include <array>
#include <memory>

/// The tables of the project database.
namespace tables {
inline constexpr char userClasses[] = "TusrUserClasses";
inline constexpr char users[] = "TusrUsers";
inline constexpr char rightsClasses[] = "TusrRightsClasses";
inline constexpr char groups[] = "TidxGroups";
inline constexpr char texts[] = "TidxTexts";
inline constexpr char languages[] = "TcfgLanguages";
} // namespace tables

/// The `Type` codes of the text groups in TidxGroups.
enum TextGroup : qint32 { RuntimeNamesGroup = -40, RightsGroup = -41, FallbackRightsGroup = -110 };

/// The data environment: the connection to the project database and the recordsets on it.
class ADODesigner {
public:
    /// The command whose recordset the user grid shows.
    static constexpr char tabUser[] = "tabUser";

    /// The thread's instance, made on first use with everything closed.
    static std::shared_ptr<ADODesigner> Instance();
    /// The next use makes a new instance.
    static void Release();

    ADODesigner();

    std::array<data::Recordset*, 7> Recordsets();
    /// By the command's name, with or without "rs" before it; throws when there is none.
    data::Recordset& Recordsets(const QString& name);

    static data::Query AllRowsOf(const QString& table);
    static data::Query UsersOfClass(qint32 classId);

    data::Connection cnn;
    data::Recordset rsRightsClasses;
    data::Recordset rsUser;
    data::Recordset rstabUser;
    data::Recordset rsUserClasses;
    data::Recordset rsIdxTexts;
    data::Recordset rsIdxGroups;
    data::Recordset rscfgLanguages;
};
