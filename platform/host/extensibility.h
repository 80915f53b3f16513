#pragma once

// The contract between the studio and an add-in (the studio's type library PX4AddIn).
// All calls, in both directions, are made on the studio's user-interface thread.

#include "platform/com/unknown.h"

#include <QStringList>
#include <QVariant>

namespace host {

/// What an add-in implements. A tree node is given by its text, its key and its tag. Key codes,
/// shift states and mouse buttons are those of platform/forms/input.h.
struct CPX4Extensibility : virtual com::IUnknown {
    static constexpr QUuid iid{0x5E1C7A10, 0x3B62, 0x4D0E, 0x9A, 0x41, 0x7C, 0x20, 0x6F, 0x18, 0xD3, 0x01};

    /// `PX4AddIn` is the studio's HostAddInObject.
    virtual com::Result Initialize(QString PX4ProjectName, QString VBProjectName, com::IUnknown* PX4AddIn,
                                   com::IUnknown* PX4Any) = 0;
    virtual com::Result StartupComplete() = 0;
    virtual com::Result Terminate() = 0;
    virtual com::Result Deactivate() = 0;

    virtual com::Result NodeClick(QString Text, QString key, QString Tag) = 0;
    virtual com::Result NodeDblClick(QString Text, QString key, QString Tag) = 0;
    virtual com::Result NodeExpand(QString Text, QString key, QString Tag) = 0;
    virtual com::Result NodeMouseDown(QString Text, QString key, QString Tag, short Button, short Shift,
                                      float x, float Y) = 0;
    virtual com::Result NodeMouseMove(QString Text, QString key, QString Tag, short Button, short Shift,
                                      float x, float Y) = 0;
    virtual com::Result NodeMouseUp(QString Text, QString key, QString Tag, short Button, short Shift,
                                    float x, float Y) = 0;
    /// Setting `KeyCode` or `KeyAscii` to 0 keeps the key from the tree.
    virtual com::Result NodeKeyDown(QString Text, QString key, QString Tag, short& KeyCode, short& Shift) = 0;
    virtual com::Result NodeKeyPress(QString Text, QString key, QString Tag, short& KeyAscii) = 0;
    virtual com::Result NodeKeyUp(QString Text, QString key, QString Tag, short& KeyCode, short& Shift) = 0;

    virtual QVariant GetMessage(QString Sender, QString Message, QVariant Params) = 0;
};

/// The flags of a new node, each -1 (true) or 0.
struct NodeFlags {
    qint32 expandable; ///< it can be expanded before it has children
    qint32 quiet;      ///< the tree does not scroll to it
    qint32 bold;
};

/// The numbers that SetNodeProperty knows.
enum NodeProperty : qint32 { SubtreeLoaded = 10 };

/// What the studio offers an add-in. A call that fails throws com::Error.
struct HostAddInObject : virtual com::IUnknown {
    static constexpr QUuid iid{0x5E1C7A10, 0x3B62, 0x4D0E, 0x9A, 0x41, 0x7C, 0x20, 0x6F, 0x18, 0xD3, 0x02};

    /// The window that editors are placed into.
    virtual qint32 HostWindowHandle() = 0;
    /// The picture on the clipboard becomes a tree image; its top left pixel's colour is transparent.
    virtual void AddImageFromClipboard(const QString& imageKey) = 0;
    /// An empty `parentKey` makes a top node. `position` counts from 1; 0 appends.
    virtual void AddNode(const QString& parentKey, const QString& text, const QString& key,
                         const QString& tag, const QString& imageKey, NodeFlags flags, qint32 position) = 0;
    /// When the selection goes with the node, a neighbour is selected without an event.
    virtual void RemoveNode(const QString& key) = 0;
    virtual void ChangeNode(const QString& key, const QString& text, const QString& newKey,
                            const QString& tag, const QString& imageKey, qint32 reserved) = 0;
    virtual void NotifySubtreeLoaded(const QString& key) = 0;
    virtual void GetSelectedNode(QString& text, QString& key, QString& tag) = 0;
    /// The keys of the nodes down to `depth` levels below.
    virtual void GetChildKeys(const QString& key, qint32 depth, QStringList& keys) = 0;
    virtual void SetNodeProperty(const QString& key, qint32 property, const QVariant& value) = 0;
    /// Puts the keyboard focus into the studio's tree.
    virtual void FocusHost() = 0;
};

} // namespace host
