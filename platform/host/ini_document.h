#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace host {

/// An INI file as a list of lines, for changing single values of a file that others write too.
/// Every line that is not asked to change stays byte for byte. Section names and keys compare
/// without regard to case; a value is all that follows the first "=".
class IniDocument {
public:
    /// A missing file reads as empty; one that cannot be read throws.
    explicit IniDocument(QString path);

    std::optional<QString> Value(const QString& section, const QString& key) const;
    void SetValue(const QString& section, const QString& key, const QString& value);
    void RemoveSection(const QString& section);
    /// Replaces the file atomically, if anything has changed.
    void Save() const;

private:
    struct Range {
        qsizetype header; ///< the line of the section's name
        qsizetype end;    ///< one past the section's last line that is not blank
    };

    std::optional<Range> FindSection(const QString& section) const;
    std::optional<qsizetype> FindKey(Range section, const QString& key) const;
    void InsertLine(qsizetype index, const QString& text);

    QString m_path;
    QByteArray m_stored;    ///< the file as it was read
    QByteArrayList m_lines; ///< each with its line end
    QByteArray m_lineEnd;   ///< the one that the file uses
};

} // namespace host
