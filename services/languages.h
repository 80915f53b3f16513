#pragma once

#include "platform/com/keyed_collection.h"
#include "platform/data/recordset.h"
#include "platform/forms/font.h"

#include <QComboBox>
#include <QPointer>

/// One of the languages in which the project holds its texts.
struct CDBLanguage {
    qint32 LCID;
    qint32 kbLayout;
    std::shared_ptr<forms::Font> Font;
    QString DBColName; ///< the language's column in TidxTexts
    qint16 ColIndex;   ///< that column's position, or -1
    QString HeaderString;
};

/// The project's languages, and the one in which the editor shows and edits texts.
class CDBLanguages : public QObject {
    Q_OBJECT

public:
    qint16 DeveloperLanguage = 0; ///< the LCID registered for the studio
    qint32 actualLCID = 0;        ///< the language shown

    /// Reads the languages and closes both recordsets. A row with no or a repeated LCID is skipped.
    void Init(data::Recordset& rsIdxTxt, data::Recordset& rsTLanguages);
    /// Fills the selector, which sets actualLCID from then on. -1 keeps the language shown.
    void InitLanguageComboBox(QComboBox& cmb, qint32 LCID = -1);

    /// By "L" and the LCID, or by position from 1; throws when there is no such language.
    const CDBLanguage& Item(const QString& key) const;
    const CDBLanguage& Item(int position) const;
    qint32 Count() const { return qint32(m_languages.Count()); }
    auto begin() const { return m_languages.begin(); }
    auto end() const { return m_languages.end(); }

    /// The column of TidxTexts that holds the language shown.
    QString ActualColumn() const;

    /// Decodes the fixed-position text of a TcfgLanguages row.
    static std::shared_ptr<forms::Font> StringToFont(const QString& sFont);
    /// The name of the language "L<LCID>"; that text itself when the system knows none.
    static QString GetNameFromLLCID(const QString& LLCID);
    /// The language that the project at `path` is developed in.
    static qint32 GetDeveloperLanguage(const QString& path);

signals:
    /// Either may be null.
    void LanguageChanged(const CDBLanguage* actualLanguage, const CDBLanguage* oldLanguage);

private:
    void AddLanguage(qint32 LCID, qint32 kbLayout, std::shared_ptr<forms::Font> font, qint16 colIndex);
    void ClearLanguages() { m_languages = {}; }
    void m_Combo_Click();

    com::KeyedCollection<CDBLanguage> m_languages;
    QPointer<QComboBox> m_Combo;
};
