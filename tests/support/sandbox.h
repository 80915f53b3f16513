#pragma once

#include <QTemporaryDir>

/// Makes Qt draw off screen, on a screen of a fixed size. Call it before creating the application.
void UseOffscreenDisplay();

/// A temporary folder that is the registry's and the projects' home for as long as it lives.
class Sandbox {
public:
    Sandbox();

    QString Path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& content);
