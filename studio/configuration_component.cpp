/*
 * Shows a dialog with two project settings and writes them back when it is accepted. The dialog
 * reads the current values while it is built; Show then takes the choices from its controls and
 * stores them in one transaction. Reading and storing share UsableValue, so a value counts as
 * stored once it can be read back.
 */
#include "platform/com/ui_language.h"
#include "platform/data/transaction.h"
#include "platform/host/project_settings.h"
#include "studio/components.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

namespace studio {

namespace {

using com::Localized;

constexpr int longestOfferedMinimum = 64;

/// None when what is stored is not a number, which this dialog is there to put right.
std::optional<qint32> UsableValue(data::Connection& connection, const host::ProjectSetting& setting)
{
    std::optional<qint32> value;
    const com::Result read = com::Attempt([&] { value = host::ReadSetting(connection, setting); });
    // A stored text that is no number, or one too large, leaves `value` empty. Other errors are
    // passed on, so that a failing database is not mistaken for a bad setting.
    if (read.number != com::TypeMismatch && read.number != com::Overflow)
        read.ThrowIfFailed();
    return value;
}

void Store(data::Connection& connection, const host::ProjectSetting& setting, int value)
{
    const QString section = setting.section;
    const QString name = setting.key;
    // Deleting first lets one INSERT serve both new and existing settings, and clears duplicates
    // that same_name matches.
    connection.Execute(
        {R"(DELETE FROM "TcfgSettings" WHERE same_name("Section", ?) AND same_name("Name", ?))",
         {section, name}});
    connection.Execute({R"(INSERT INTO "TcfgSettings" ("Section", "Name", "Value") VALUES (?, ?, ?))",
                        {section, name, QString::number(value)}});
    // An empty result also differs from `value`, so a row that cannot be read back is refused too.
    // The throw leaves Show before its Commit.
    if (UsableValue(connection, setting) != value)
        throw data::MakeError(data::RecordRefused, name);
}

class ConfigurationDialog : public QDialog {
public:
    ConfigurationDialog(QWidget* parent, data::Connection& project) : QDialog(parent)
    {
        const auto valueOf = [&](const host::ProjectSetting& setting) {
            return UsableValue(project, setting).value_or(setting.defaultValue);
        };
        setObjectName("configuration");
        setWindowTitle(
            Localized("Konfiguration der Benutzerverwaltung", "User Administration Configuration"));

        auto* mode = new QGroupBox(Localized("Eine Benutzerklasse hat", "A user class has"), this);
        auto* modeColumn = new QVBoxLayout(mode);
        rightsLists =
            new QRadioButton(Localized("eine Liste von &Berechtigungen", "a list of &rights"), mode);
        // This button needs no member: as siblings in the group the two exclude each other, so the
        // state of rightsLists tells both.
        auto* levels =
            new QRadioButton(Localized("eine &Autorisierungsebene", "an &authorization level"), mode);
        rightsLists->setObjectName("optRightsLists");
        levels->setObjectName("optLevels");
        modeColumn->addWidget(rightsLists);
        modeColumn->addWidget(levels);
        (valueOf(host::authorizationMode) != 0 ? rightsLists : levels)->setChecked(true);

        const int length = valueOf(host::minimumPasswordLength);
        minimumLength = new QSpinBox(this);
        minimumLength->setObjectName("spnMinimumLength");
        // A stored length above 64 widens the range: 80 gives 0 to 80. Otherwise the box would cut
        // it to 64 and OK would save that. The range comes first because setValue clamps to it.
        minimumLength->setRange(0, std::max(length, longestOfferedMinimum));
        minimumLength->setValue(length);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* rows = new QFormLayout(this);
        // The dialog takes the size its contents ask for and cannot be resized, so the group's
        // minimum width keeps it from getting too narrow.
        rows->setSizeConstraint(QLayout::SetFixedSize);
        mode->setMinimumWidth(380);
        rows->addRow(mode);
        rows->addRow(Localized("&Mindestlänge der Passwörter", "&Minimum password length"), minimumLength);
        rows->addRow(buttons);
    }

    QRadioButton* rightsLists;
    QSpinBox* minimumLength;
};

} // namespace

void ConfigurationComponent::Show(int ownerWindow, QString& databasePath, const QString&)
{
    data::Connection connection;
    connection.Open(databasePath);
    ConfigurationDialog dialog(DialogParent(ownerWindow), connection);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Begun after the dialog has closed, so this transaction is not held open while the user
    // decides.
    data::Transaction transaction(connection);
    // Any nonzero mode selects the rights lists in the dialog and is written back as 1.
    Store(connection, host::authorizationMode, dialog.rightsLists->isChecked() ? 1 : 0);
    Store(connection, host::minimumPasswordLength, dialog.minimumLength->value());
    // It has no control here, yet the editor does not load while it is unusable.
    if (!UsableValue(connection, host::developerLanguage))
        Store(connection, host::developerLanguage, host::developerLanguage.defaultValue);
    transaction.Commit();
}

} // namespace studio
