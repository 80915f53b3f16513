#include "platform/host/ini_document.h"

#include "platform/com/error.h"
#include "platform/com/keyed_collection.h"
#include "platform/com/ui_language.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace host {

namespace {

/// The line without its end. We write UTF-8; what is not valid as that is an older program's Latin-1.
QString TextOf(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}

std::optional<QString> SectionNameOf(const QByteArray& line)
{
    const QString text = TextOf(line).trimmed();
    const qsizetype close = text.lastIndexOf(']');
    if (!text.startsWith('[') || close < 0)
        return std::nullopt;
    return text.sliced(1, close - 1);
}

com::Error FileError(const QString& what, const QFileDevice& file)
{
    return {com::FileAccessError, what.arg(file.fileName(), file.errorString())};
}

} // namespace

IniDocument::IniDocument(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        throw FileError(com::Localized("%1 kann nicht gelesen werden: %2", "%1 cannot be read: %2"), file);
    if (file.isOpen())
        m_stored = file.readAll();
    if (const auto marked = QStringConverter::encodingForData(m_stored);
        marked && marked != QStringConverter::Utf8) {
        m_wideEncoding = marked;
        m_stored = QString(QStringDecoder(*marked)(m_stored)).toUtf8();
    }

    for (qsizetype start = 0; start < m_stored.size(); start += m_lines.last().size()) {
        const qsizetype end = m_stored.indexOf('\n', start);
        m_lines << m_stored.mid(start, end < 0 ? -1 : end + 1 - start);
    }
    m_lineEnd = m_stored.contains("\r\n") ? "\r\n" : "\n";
}

std::optional<IniDocument::Range> IniDocument::FindSection(const QString& section) const
{
    std::optional<Range> found;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = SectionNameOf(m_lines[i]);
        if (name && found)
            break;
        if (name && com::SameName(*name, section))
            found = Range{i, i + 1};
        else if (found && !m_lines[i].trimmed().isEmpty())
            found->end = i + 1;
    }
    return found;
}

std::optional<qsizetype> IniDocument::FindKey(Range section, const QString& key) const
{
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        const QString text = TextOf(m_lines[i]);
        if (text.contains('=') && com::SameName(text.section('=', 0, 0).trimmed(), key.trimmed()))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const
{
    const std::optional<Range> range = FindSection(section);
    const std::optional<qsizetype> line = range ? FindKey(*range, key) : std::nullopt;
    if (!line)
        return std::nullopt;
    return TextOf(m_lines[*line]).section('=', 1);
}

void IniDocument::InsertLine(qsizetype index, const QString& text)
{
    if (index > 0 && !m_lines[index - 1].endsWith('\n'))
        m_lines[index - 1] += m_lineEnd;
    m_lines.insert(index, text.toUtf8() + m_lineEnd);
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (const QString all = section + key + value;
        all.contains('\n') || all.contains('\r') || key.contains('='))
        throw com::Error(com::InvalidArgument,
                         "\"" + key + "\" cannot be stored on one line of " + m_path + ".");

    if (!FindSection(section)) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            InsertLine(m_lines.size(), {});
        InsertLine(m_lines.size(), '[' + section + ']');
    }
    const Range range = *FindSection(section);
    const std::optional<qsizetype> line = FindKey(range, key);
    if (line)
        m_lines.removeAt(*line);
    InsertLine(line.value_or(range.end), key + '=' + value);
}

void IniDocument::RemoveSection(const QString& section)
{
    if (const std::optional<Range> range = FindSection(section))
        m_lines.remove(range->header, range->end - range->header);
}

void IniDocument::Save() const
{
    QByteArray content = m_lines.join();
    if (content == m_stored)
        return;
    if (m_wideEncoding)
        content = QStringEncoder(*m_wideEncoding, QStringEncoder::Flag::WriteBom)(QString::fromUtf8(content));
    // Flushed by hand: commit() overlooks an error in its own flush and would keep a cut-off file.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() ||
        !file.commit())
        throw FileError(com::Localized("%1 kann nicht geschrieben werden: %2", "%1 cannot be written: %2"),
                        file);
}

} // namespace host
