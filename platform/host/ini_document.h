#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringConverter>

#include <optional>

namespace host {

/// An INI file as a list of lines, for changing single values of a file that others write too.
/// Every line that is not asked to change stays byte for byte. Section names and keys compare
/// without regard to case; a value is all that follows the first "=". A file with a UTF-16
/// byte-order mark stays in UTF-16.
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
    /// The file's encoding, if its lines had to be turned into UTF-8 to be worked on.
    std::optional<QStringConverter::Encoding> m_wideEncoding;
    QByteArray m_stored;    ///< the lines as they were read
    QByteArrayList m_lines; ///< each with its line end
    QByteArray m_lineEnd;   ///< the one that the file uses
};

} // namespace host
