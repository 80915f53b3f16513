#pragma once

#include "platform/com/error.h"

namespace data {

/// The numbers that database errors carry.
enum ErrorNumber : qint32 {
    NoCurrentRecord = 3021,
    ChangePending = 3219,
    NotUpdatable = 3251,
    NoSuchField = 3265,
    ObjectClosed = 3704,
    ObjectOpen = 3705,
    Locked = qint32(0x80070020),
    DiskFull = qint32(0x80070070),
    Unspecified = qint32(0x80004005),
    DuplicateName = qint32(0x80040E21),
    RecordDeleted = qint32(0x80040E23),
    RecordRefused = qint32(0x80040E2F),
    WriteConflict = qint32(0x80040E38),
    NotADatabase = qint32(0x800700C1),
    FileNotFound = qint32(0x80070002),
    FileReplaced = qint32(0x800703EE),
};

/// The error of that number, described in the UI language. `detail` is appended when given.
com::Error MakeError(ErrorNumber number, const QString& detail = {});

} // namespace data
