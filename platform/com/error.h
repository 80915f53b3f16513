#pragma once

#include <QMetaType>
#include <QString>

#include <exception>

namespace com {

/// The numbers of the errors that are not the database's (see data::ErrorNumber for those).
enum ErrorNumber : qint32 {
    InvalidArgument = 5,
    Overflow = 6,
    NoSuchElement = 9,
    TypeMismatch = 13,
    InternalError = 51,
    FileAccessError = 75,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    ResourceNotFound = 326,
    InvalidPropertyValue = 380,
    CannotCreateObject = 429,
    NoSuchMember = 438,
    NoInterface = qint32(0x80004002),
    ClassNotAvailable = qint32(0x80040111),
};

/// The one exception type: a number and a description that can be shown to the engineer.
class Error : public std::exception {
public:
    Error(qint32 number, QString description);

    qint32 Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    qint32 m_number;
    QString m_description;
    QByteArray m_what;
};

/// How a call ended, for the places that an exception must not cross. The number 0 is success.
struct [[nodiscard]] Result {
    qint32 number = 0;
    QString description;

    bool Failed() const { return number != 0; }
    /// "description (number)"
    QString Message() const;
    void ThrowIfFailed() const;
};

/// Runs `step` and turns whatever it throws into a result.
template <class Step>
Result Attempt(Step&& step) noexcept
{
    try {
        step();
        return {};
    } catch (const Error& error) {
        return {error.Number(), error.Description()};
    } catch (const std::exception& error) {
        return {InternalError, QString::fromLocal8Bit(error.what())};
    }
}

/// Runs a step whose failure is passed over on purpose.
template <class Step>
void IgnoreErrors(Step&& step) noexcept
{
    static_cast<void>(Attempt(step));
}

} // namespace com

Q_DECLARE_METATYPE(com::Result)
