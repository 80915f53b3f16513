#include "studio/sample_project.h"

#include "platform/host/paths.h"
#include "studio/installation.h"
#include "studio/new_project.h"

#include <QFileInfo>

namespace studio {

namespace {

// The checksums are the add-in's digest of name and rights, and a test keeps them true. The
// passwords are digests of random texts that nobody knows.
constexpr const char* sample[] = {
    R"(WITH texts(Name, L1031, L1033) AS (VALUES
        ('Rights1', 'Prozessbilder ansehen', 'View process screens'),
        ('Rights2', 'Meldungen quittieren', 'Acknowledge alarms'),
        ('Rights3', 'Anlage starten und stoppen', 'Start and stop the plant'),
        ('Rights4', 'Sollwerte ändern', 'Change setpoints'),
        ('Rights5', 'Rezepte laden', 'Load recipes'),
        ('Rights6', 'Rezepte bearbeiten', 'Edit recipes'),
        ('Rights7', 'Handbetrieb', 'Manual mode'),
        ('Rights8', 'Verriegelungen überbrücken', 'Override interlocks'),
        ('Rights9', 'Messstellen kalibrieren', 'Calibrate sensors'),
        ('Rights10', 'Protokolle exportieren', 'Export logs'),
        ('Rights11', 'Benutzer verwalten', 'Manage users'),
        ('Rights12', 'Laufzeitsystem beenden', 'Shut down the runtime'))
       UPDATE TidxTexts SET L1031 = texts.L1031, L1033 = texts.L1033
       FROM texts WHERE TidxTexts.Name = texts.Name)",

    R"(INSERT INTO TidxTexts (ID, Name, ParentID, L1031, L1033) VALUES
        (129, 'Operators', 1, 'Bediener', 'Operators'),
        (130, 'Shift Leaders', 1, 'Schichtleiter', 'Shift Leaders'),
        (131, 'Maintenance', 1, 'Instandhaltung', 'Maintenance'),
        (132, 'Administrators', 1, 'Administratoren', 'Administrators'))",

    R"(INSERT INTO TusrUserClasses (ID, Name, Comment, Rights0, AutoLogOffTime, PermitDelete, RenewPassword,
                                    InvalidateAfterFailedLogOns, Checksum, TextID) VALUES
        (1, 'Operators', 'Run the lines', 23, 30, 1, 180, 5, -779587624, 129),
        (2, 'Shift Leaders', 'One for each shift', 575, 15, 1, 90, 5, -1126344817, 130),
        (3, 'Maintenance', 'Electrical and mechanical', 455, 10, 1, 90, 3, 271403689, 131),
        (4, 'Administrators', 'Plant IT', 4095, 5, 0, 60, 3, 1771839128, 132))",

    R"(INSERT INTO TusrUsers (ParentID, Name, FullName, Comment, Code, UserState, Password) VALUES
        (1, 'aberger', 'Anna Berger', 'Line 1', '4711', 1, 460854698),
        (1, 'jmueller', 'Jonas Müller', 'Line 1', '4712', 1, -792697717),
        (1, 'eyilmaz', 'Elif Yılmaz', 'Line 2', '4713', 1, -983606999),
        (1, 'pnowak', 'Piotr Nowak', 'Line 2', '4714', 1, -1619773311),
        (1, 'lrossi', 'Lucia Rossi', 'Trainee', NULL, 3, 0),
        (1, 'tschulz', 'Tim Schulz', 'On leave', '4716', 0, -1011219249),
        (2, 'mkeller', 'Martina Keller', 'Early', '5101', 1, 1909884665),
        (2, 'dokafor', 'David Okafor', 'Late', '5102', 1, -634921504),
        (3, 'rweiss', 'Rolf Weiß', 'Electrics', '6201', 1, -706540101),
        (3, 'service', 'Supplier Service', 'On call', NULL, 0, 0),
        (4, 'slindner', 'Sabine Lindner', 'Plant IT', NULL, 1, -1503427145))",

    R"(INSERT INTO TusrRightsClasses (Name, Rights0, Checksum) VALUES
        ('View Only', 1, -1246044042),
        ('Production', 31, -2104280460),
        ('Service', 963, -623454113))",
};

/// So that the first thing the engineer sees is not a rights list in a foreign language.
void FillInUiLanguage(data::Connection& connection)
{
    FillSampleProject(connection);
    connection.Execute(
        {"INSERT INTO TcfgSettings VALUES ('GLOBAL', 'LCID', ?)", {com::Localized("1031", "1033")}});
}

} // namespace

void FillSampleProject(data::Connection& connection)
{
    for (const char* statement : sample)
        connection.Execute({statement});
}

void ProvideSampleProject()
{
    const QString folder = DefaultProjectFolder(sampleProjectName);
    if (RegisteredProjectFolder(sampleProjectName).value_or(folder) != folder)
        return;
    if (QFileInfo::exists(host::JoinPath(folder, QString(sampleProjectName) + ".pxs")))
        RegisterProject(sampleProjectName, folder);
    else
        CreateProject(sampleProjectName, FillInUiLanguage);
}

} // namespace studio
