/*
 * Points Qt at an offscreen screen and at temporary folders through environment variables, which
 * therefore have to be set before Qt reads them.
 */
#include "tests/support/sandbox.h"

#include <QFile>

#include <stdexcept>

void UseOffscreenDisplay()
{
    // Static, so that the screen description and the runtime folder last until the process ends.
    static const QTemporaryDir folder;
    const QString screens = folder.filePath("screens.json");
    WriteFile(screens, R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    // The offscreen platform remarks on each thing that only a real display can do.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support"))
                print(type, context, message);
        });
}

Sandbox::Sandbox()
{
    qputenv("XDG_CONFIG_HOME", Path("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", Path("data").toLocal8Bit());
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content; an incomplete write throws too.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
