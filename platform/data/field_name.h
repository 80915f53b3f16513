#pragma once

#include "platform/com/keyed_collection.h"

namespace data {

/// The name of a field. As in SQL, two names that differ only in letter case are the same.
///
/// It does not turn into a QString by itself, so that it cannot be compared as one by mistake.
class FieldName {
public:
    FieldName() = default;
    FieldName(QString text) : m_text(std::move(text)) {}
    FieldName(const char* text) : m_text(text) {}

    /// As it was spelled, for showing and for SQL texts.
    const QString& Text() const { return m_text; }

    bool operator==(const FieldName& other) const { return com::SameName(m_text, other.m_text); }
    friend size_t qHash(const FieldName& name, size_t seed)
    {
        return qHash(name.m_text.toCaseFolded(), seed);
    }

private:
    QString m_text;
};

} // namespace data
