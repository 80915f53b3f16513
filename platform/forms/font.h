#pragma once

#include <QFont>
#include <QObject>

namespace forms {

/// A font whose attributes can be reached by name, as setting paths need.
class Font : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(double Size READ Size WRITE SetSize)
    Q_PROPERTY(bool Bold READ Bold WRITE SetBold)
    Q_PROPERTY(short Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(bool Italic READ Italic WRITE SetItalic)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE SetStrikethrough)
    Q_PROPERTY(bool Underline READ Underline WRITE SetUnderline)
    Q_PROPERTY(short Weight READ Weight WRITE SetWeight)

public:
    /// Arial, 8.25 points. When `control` is given, it is drawn in this font from now on.
    explicit Font(QWidget* control = nullptr);

    QString Name() const { return m_name; }
    double Size() const { return m_size; }
    bool Bold() const { return m_weight > QFont::Medium; }
    short Charset() const { return m_charset; }
    bool Italic() const { return m_italic; }
    bool Strikethrough() const { return m_strikethrough; }
    bool Underline() const { return m_underline; }
    short Weight() const { return m_weight; }

    void SetName(const QString& name) { Set(m_name, name); }
    /// In points. The font of a control refuses a size that cannot be drawn.
    void SetSize(double size);
    void SetBold(bool bold) { SetWeight(bold ? QFont::Bold : QFont::Normal); }
    void SetCharset(short charset) { Set(m_charset, charset); }
    void SetItalic(bool italic) { Set(m_italic, italic); }
    void SetStrikethrough(bool strikethrough) { Set(m_strikethrough, strikethrough); }
    void SetUnderline(bool underline) { Set(m_underline, underline); }
    void SetWeight(short weight) { Set(m_weight, weight); }

    QFont ToQFont() const;

private:
    template <class T>
    void Set(T& attribute, const T& value)
    {
        attribute = value;
        Apply();
    }
    void Apply();

    QWidget* m_control;
    QString m_name = "Arial";
    double m_size = 8.25;
    short m_charset = 0;
    bool m_italic = false;
    bool m_strikethrough = false;
    bool m_underline = false;
    short m_weight = QFont::Normal;
};

} // namespace forms
