#pragma once

#include "platform/data/cell.h"

#include <memory>
#include <vector>

namespace data {

class Statement;

/// The memory behind a recordset's rows.
///
/// A class of 250,000 users is read whole at every click on it, yet only a screenful is ever looked
/// at. So reading must cost little more than SQLite's own scan: each row is packed into a run of
/// bytes in a large block, and a cell is decoded only when it is asked for. Rows never change or
/// move; a changed record is packed anew, which makes undoing a change a matter of one pointer.
class RowStore {
public:
    /// Valid as long as the store.
    using Row = const char*;

    /// Copies the row that `statement` stands on.
    Row Pack(const Statement& statement, int columnCount);
    /// Decodes one cell, in time proportional to `column`.
    static Cell CellAt(Row row, int column);

private:
    /// Makes room for `size` more bytes of the row being packed, moving it to a new block if need be.
    char* Extend(std::size_t size);
    template <class T>
    void Append(char kind, T number, std::string_view bytes = {});

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_rowStart = nullptr; ///< the row being packed, in the last block
    char* m_rowEnd = nullptr;   ///< the first free byte
    char* m_blockEnd = nullptr;
};

} // namespace data
