#pragma once

#include <QString>

struct sqlite3;

/// A second connection to a project file, straight through SQLite and past all our own code.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path);
    ~OtherProgram();
    Q_DISABLE_COPY_MOVE(OtherProgram)

    /// Runs statements and gives their rows as "a|b; c|d", with Null as "null". Throws on an error.
    QString operator()(const QString& sql) const;
    /// Makes writes fail from now on; `event` is such as "UPDATE ON TusrUsers".
    void Refuse(const QString& event) const;

    sqlite3* Handle() const { return m_database; }

private:
    sqlite3* m_database = nullptr;
};
