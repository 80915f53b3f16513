/*
 * Packs the cells of a statement's current row one behind another, a kind byte before each value,
 * and decodes them by walking from the row's start. Pack writes through Extend, which hands out
 * bytes of the last block and, when those run out, carries the unfinished row over to a new one.
 * Finished rows stay where they are, so pointers returned earlier keep their target.
 */
#include "platform/data/row_store.h"

#include "platform/data/statement.h"

#include <algorithm>
#include <cstring>

namespace data {

namespace {

constexpr std::size_t blockSize = 64 * 1024;

/// The first byte of a packed cell. A number follows as it is; text and bytes follow their length.
enum Kind : char { Null, Integer, Real, Text, Bytes };
using Length = quint32;

template <class T>
T Take(const char*& cursor)
{
    T value;
    // The value can lie at any address behind its one-byte kind, so it is copied out, not read
    // through a cast pointer.
    std::memcpy(&value, cursor, sizeof value);
    cursor += sizeof value;
    return value;
}

std::string_view TakeBytes(const char*& cursor)
{
    const auto length = Take<Length>(cursor);
    return {std::exchange(cursor, cursor + length), length};
}

Cell TakeCell(const char*& cursor)
{
    switch (*cursor++) {
    case Integer:
        return Take<qint64>(cursor);
    case Real:
        return Take<double>(cursor);
    case Text:
        return TakeBytes(cursor);
    case Bytes:
        return Blob{TakeBytes(cursor)};
    default:
        return {};
    }
}

} // namespace

inline char* RowStore::Extend(std::size_t size)
{
    if (size > std::size_t(m_blockEnd - m_rowEnd)) [[unlikely]] {
        // Only the unfinished row moves, so it stays in one piece. A row of 50,000 bytes that
        // needs 20,000 more gets a block of 140,000.
        const std::size_t capacity = std::max(blockSize, 2 * (m_rowEnd - m_rowStart + size));
        char* block = m_blocks.emplace_back(std::make_unique_for_overwrite<char[]>(capacity)).get();
        m_rowEnd = std::copy(m_rowStart, m_rowEnd, block);
        m_rowStart = block;
        m_blockEnd = block + capacity;
    }
    return std::exchange(m_rowEnd, m_rowEnd + size);
}

template <class T>
void RowStore::Append(char kind, T number, std::string_view bytes)
{
    char* cell = Extend(1 + sizeof number + bytes.size());
    *cell = kind;
    std::memcpy(cell + 1, &number, sizeof number);
    std::copy(bytes.begin(), bytes.end(), cell + 1 + sizeof number);
}

RowStore::Row RowStore::Pack(const Statement& statement, int columnCount)
{
    m_rowStart = m_rowEnd;
    for (int column = 0; column < columnCount; ++column) {
        const Cell cell = statement.Column(column);
        if (const auto* integer = std::get_if<qint64>(&cell))
            Append(Integer, *integer);
        else if (const auto* text = std::get_if<std::string_view>(&cell))
            Append(Text, Length(text->size()), *text);
        else if (const auto* real = std::get_if<double>(&cell))
            Append(Real, *real);
        else if (const auto* blob = std::get_if<Blob>(&cell))
            Append(Bytes, Length(blob->bytes.size()), blob->bytes);
        else
            *Extend(1) = Null;
    }
    // Read only now, since Extend may have moved the row while it grew.
    return m_rowStart;
}

Cell RowStore::CellAt(Row row, int column)
{
    // Rows hold no offsets, so the cells before the wanted one are decoded just to get past them.
    for (int skipped = 0; skipped < column; ++skipped)
        TakeCell(row);
    return TakeCell(row);
}

} // namespace data
