#include "platform/com/error.h"

namespace com {

Error::Error(qint32 number, QString description)
    : m_number(number), m_description(std::move(description)), m_what(m_description.toUtf8())
{
}

QString Result::Message() const
{
    return description + " (" + QString::number(number) + ")";
}

void Result::ThrowIfFailed() const
{
    if (Failed())
        throw Error(number, description);
}

} // namespace com
