#include "services/languages.h"

#include "platform/com/values.h"
#include "platform/forms/locale_names.h"
#include "platform/host/project_settings.h"
#include "services/record_utilities.h"
#include "services/ui_text_table.h"

using namespace MZERavoRidadHirarchFunc;

namespace {

QString ColumnOf(qint32 lcid)
{
    return 'L' + QString::number(lcid);
}

qint16 IndexOfColumn(data::Recordset& rsIdxTxt, const QString& name)
{
    const std::vector<data::Field> fields = rsIdxTxt.Fields();
    qint16 index = qint16(fields.size() - 1);
    while (index >= 0 && fields[index].Name() != name)
        --index;
    return index;
}

com::Error NoSuchLanguage()
{
    return {com::NoSuchElement, "The project has no such language."};
}

} // namespace

void CDBLanguages::Init(data::Recordset& rsIdxTxt, data::Recordset& rsTLanguages)
{
    DeveloperLanguage = com::ToInt16(MResources::RegisteredLanguage());
    OpenAndMoveFirst(rsIdxTxt);
    OpenAndMoveFirst(rsTLanguages);
    ClearLanguages();

    for (; rsTLanguages.HasRecord(); rsTLanguages.MoveNext()) {
        if (!rsTLanguages["LCID"].Value().isValid())
            continue;
        const qint32 lcid = com::ToInt32(rsTLanguages["LCID"].Value());
        const QVariant layout = rsTLanguages["kbLayout"].Value();
        const QVariant font = rsTLanguages["Font"].Value();
        AddLanguage(lcid, layout.isValid() ? com::ToInt32(layout) : 0,
                    font.isValid() ? StringToFont(com::ToText(font)) : std::make_shared<forms::Font>(),
                    IndexOfColumn(rsIdxTxt, ColumnOf(lcid)));
    }
    rsTLanguages.Close();
    rsIdxTxt.Close();
}

void CDBLanguages::AddLanguage(qint32 LCID, qint32 kbLayout, std::shared_ptr<forms::Font> font,
                               qint16 colIndex)
{
    const QString column = ColumnOf(LCID);
    m_languages.Add(column, {LCID, kbLayout, std::move(font), column, colIndex, GetNameFromLLCID(column)});
}

const CDBLanguage& CDBLanguages::Item(const QString& key) const
{
    const CDBLanguage* language = m_languages.Find(key);
    if (!language)
        throw NoSuchLanguage();
    return *language;
}

const CDBLanguage& CDBLanguages::Item(int position) const
{
    if (position < 1 || position > Count())
        throw NoSuchLanguage();
    return begin()[position - 1];
}

QString CDBLanguages::ActualColumn() const
{
    return ColumnOf(actualLCID);
}

std::shared_ptr<forms::Font> CDBLanguages::StringToFont(const QString& sFont)
{
    // Positions count from 1. The name's last character is also the first of the size.
    const auto numberAt = [&](int position) { return com::LeadingNumber(sFont.mid(position - 1, 4)); };
    const auto shortAt = [&](int position) {
        return short(std::clamp(numberAt(position), -32768.0, 32767.0));
    };

    QString name = sFont.left(32);
    while (name.endsWith(' '))
        name.chop(1);

    auto font = std::make_shared<forms::Font>();
    font->SetName(name);
    font->SetSize(numberAt(32));
    font->SetBold(numberAt(36) != 0);
    font->SetCharset(shortAt(40));
    font->SetItalic(numberAt(44) != 0);
    font->SetStrikethrough(numberAt(48) != 0);
    font->SetUnderline(numberAt(52) != 0);
    font->SetWeight(shortAt(56));
    return font;
}

QString CDBLanguages::GetNameFromLLCID(const QString& LLCID)
{
    const QString name = forms::LanguageName(com::RoundToInt32(com::LeadingNumber(LLCID.mid(1))).value_or(0));
    return name.isEmpty() ? LLCID : name;
}

qint32 CDBLanguages::GetDeveloperLanguage(const QString& path)
{
    return host::OpenedProjectSettings(path).Number(host::developerLanguage);
}

void CDBLanguages::InitLanguageComboBox(QComboBox& cmb, qint32 LCID)
{
    if (m_Combo)
        m_Combo->disconnect(this);
    m_Combo = &cmb;
    cmb.clear();
    if (LCID != -1)
        actualLCID = LCID;

    // A combo box selects its first entry by itself; that is not a choice, so nobody listens yet.
    for (const CDBLanguage& language : m_languages)
        cmb.addItem(language.HeaderString, language.LCID);
    cmb.setCurrentIndex(-1);
    connect(&cmb, &QComboBox::currentIndexChanged, this, &CDBLanguages::m_Combo_Click);

    if (cmb.count() == 0)
        throw com::Error(com::InvalidPropertyValue, "The project has no languages.");
    cmb.setCurrentIndex(std::max(0, cmb.findData(actualLCID)));
}

void CDBLanguages::m_Combo_Click()
{
    if (m_Combo->currentIndex() < 0)
        return;
    const CDBLanguage* oldLanguage = m_languages.Find(ActualColumn());
    actualLCID = m_Combo->currentData().toInt();
    emit LanguageChanged(m_languages.Find(ActualColumn()), oldLanguage);
}
