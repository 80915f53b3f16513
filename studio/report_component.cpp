#include "platform/com/ui_language.h"
#include "platform/data/recordset.h"
#include "platform/host/project_settings.h"
#include "studio/components.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace studio {

namespace {

using com::Localized;

constexpr int rightsCount = 128;
constexpr int bitsPerWord = 32;

/// One cell that cannot be read must not cost the whole report.
QString TextOf(data::Recordset& rows, const data::FieldName& field)
{
    QString text;
    const com::Result read = com::Attempt([&] { text = data::ShownText(rows[field].Value()); });
    return read.number == com::TypeMismatch ? Localized("#Fehler", "#Error") : text;
}

/// In the UI language if the project has a text in it, else in the first language that has one.
QString RightsTextOf(data::Recordset& row)
{
    QString text = TextOf(row, Localized("L1031", "L1033"));
    for (const data::Field& field : row.Fields()) {
        if (text.isEmpty() && field.Name().Text().startsWith('L', Qt::CaseInsensitive))
            text = TextOf(row, field.Name());
    }
    return text;
}

QTreeWidgetItem& AddLine(QTreeWidgetItem& parent, const QString& name, const QString& detail = {})
{
    return *new QTreeWidgetItem(&parent, {name, detail});
}

/// Reads a project and writes its lines into a tree.
class Report {
public:
    explicit Report(const QString& databasePath)
    {
        m_connection.Open(databasePath);
        m_rightsLists = host::OpenedProjectSettings(databasePath).Number(host::authorizationMode) != 0;
        for (const int groupType : {-41, -110}) {
            if (m_rightsTexts.isEmpty())
                ReadRightsTexts(groupType);
        }
    }

    void AddUserClasses(QTreeWidgetItem& root)
    {
        QTreeWidgetItem& folder = AddLine(root, Localized("Benutzerklassen", "User Classes"));
        ForEachRow({R"(SELECT * FROM "TusrUserClasses")"}, [&](data::Recordset& userClass) {
            QTreeWidgetItem& line = AddLine(folder, TextOf(userClass, "Name"), TextOf(userClass, "Comment"));
            if (m_rightsLists)
                AddRights(line, userClass);
            else
                AddLine(line, Localized("Autorisierungsebene", "Authorization Level"),
                        TextOf(userClass, "Rights0"));
            AddUsers(line, userClass["ID"].Value());
        });
    }

    void AddRightsClasses(QTreeWidgetItem& root)
    {
        QTreeWidgetItem& folder = AddLine(root, Localized("Berechtigungsklassen", "Rights Classes"));
        ForEachRow({R"(SELECT * FROM "TusrRightsClasses")"}, [&](data::Recordset& rightsClass) {
            AddRights(AddLine(folder, TextOf(rightsClass, "Name")), rightsClass);
        });
    }

private:
    void ForEachRow(const data::Query& query, const std::function<void(data::Recordset&)>& visit)
    {
        data::Recordset rows(m_connection, {query});
        for (rows.Open(); rows.HasRecord(); rows.MoveNext())
            visit(rows);
    }

    void ReadRightsTexts(int groupType)
    {
        const data::Query texts{R"(SELECT * FROM "TidxTexts"
                                   WHERE "ParentID" = (SELECT "ID" FROM "TidxGroups" WHERE "Type" = ?))",
                                {groupType}};
        const QRegularExpression trailingNumber("[0-9]+$");
        ForEachRow(texts, [&](data::Recordset& text) {
            const int right = trailingNumber.match(TextOf(text, "Name")).captured().toInt();
            if (!m_rightsTexts.contains(right))
                m_rightsTexts[right] = RightsTextOf(text);
        });
    }

    void AddRights(QTreeWidgetItem& parent, data::Recordset& record)
    {
        QTreeWidgetItem& list = AddLine(parent, Localized("Berechtigungen", "Rights"));
        for (int index = 0; index < rightsCount; ++index) {
            const QVariant word = record[QString("Rights%1").arg(index / bitsPerWord)].Value();
            if (word.toLongLong() >> (index % bitsPerWord) & 1)
                AddLine(list, QString::number(index + 1), m_rightsTexts.value(index + 1));
        }
        list.setText(1, QString::number(list.childCount()));
    }

    void AddUsers(QTreeWidgetItem& parent, const QVariant& classId)
    {
        QTreeWidgetItem& list = AddLine(parent, Localized("Benutzer", "Users"));
        ForEachRow({R"(SELECT * FROM "TusrUsers" WHERE "ParentID" = ?)", {classId}},
                   [&](data::Recordset& user) {
                       const bool deactivated = TextOf(user, "UserState") == "0";
                       AddLine(list, TextOf(user, "Name"),
                               TextOf(user, "FullName") +
                                   (deactivated ? Localized(" (deaktiviert)", " (deactivated)") : ""));
                   });
        list.setText(1, QString::number(list.childCount()));
    }

    data::Connection m_connection;
    bool m_rightsLists;
    QHash<int, QString> m_rightsTexts;
};

} // namespace

void ReportComponent::Show(int ownerWindow, QString& databasePath, const QString&)
{
    QDialog dialog(DialogParent(ownerWindow));
    dialog.setObjectName("report");
    dialog.setWindowTitle(Localized("Report der Benutzerverwaltung", "User Administration Report"));

    auto* lines = new QTreeWidget(&dialog);
    lines->setHeaderLabels({"Name", Localized("Angaben", "Details")});
    lines->setUniformRowHeights(true);
    lines->setColumnWidth(0, 280);
    Report report(databasePath);
    report.AddUserClasses(*lines->invisibleRootItem());
    report.AddRightsClasses(*lines->invisibleRootItem());
    lines->expandAll();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(lines);
    column->addWidget(buttons);
    dialog.resize(680, 560);
    dialog.exec();
}

} // namespace studio
