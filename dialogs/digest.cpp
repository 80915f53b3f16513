#include "dialogs/digest.h"

#include <array>
#include <bit>

namespace {
constexpr std::array multipliers{3, 5, 7, 11, 13};
}

qint32 Digest(QStringView text)
{
    // The bytes are those of UTF-16LE. Three accumulators take them in turn; the fourth takes all.
    std::array<quint8, 4> accumulators{};
    std::size_t position = 0;
    for (const QChar character : text) {
        for (const quint8 byte : {character.cell(), character.row()}) {
            accumulators[position % 3] += byte * multipliers[position % multipliers.size()];
            accumulators[3] += CountBits(byte) * accumulators[0];
            ++position;
        }
    }

    // The accumulators' bits are interleaved.
    qint32 digest = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (accumulators[bit % 4] & BitValue(bit / 4))
            digest |= BitValue(bit);
    }
    return digest;
}

int CountBits(quint8 byte)
{
    return std::popcount(byte);
}

qint32 BitValue(int bit)
{
    return bit >= 0 && bit < 32 ? qint32(1U << bit) : 0;
}
