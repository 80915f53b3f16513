#pragma once

#include <QStringView>

/// The 32-bit value that is stored as a class's `Checksum` and as a user's `Password`.
///
/// It is a stored format, which the runtime computes too, and so must never change. It is not a
/// cryptographic hash.
qint32 Digest(QStringView text);

int CountBits(quint8 byte);

/// The signed word with only that bit set; 0 for a bit outside 0 to 31.
qint32 BitValue(int bit);
