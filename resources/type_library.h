#pragma once

// The add-in's type library: all that another program needs to create and call its two classes.

#include "platform/com/unknown.h"

/// The default interface of Connect. The studio drives it through host::CPX4Extensibility.
struct _Connect : virtual com::IUnknown {
    static constexpr QUuid iid{0x8D3F52C4, 0x71A9, 0x4B6E, 0xB2, 0x0D, 0x5A, 0xE7, 0x39, 0xC4, 0x10, 0x11};
};

/// The default interface of CToolbox.
struct _CToolbox : virtual com::IUnknown {
    static constexpr QUuid iid{0x8D3F52C4, 0x71A9, 0x4B6E, 0xB2, 0x0D, 0x5A, 0xE7, 0x39, 0xC4, 0x10, 0x21};

    /// With `OverwriteInternal` and a level below 3, the editor disables its Options and Report
    /// commands. It reaches only an editor on the calling thread.
    virtual void SetExternalAuthorizationLevel(short Level, bool OverwriteInternal = false) = 0;
};

namespace typeLibrary {

inline constexpr char name[] = "ZERavoRidadEditor";
inline constexpr QUuid id{0x8D3F52C4, 0x71A9, 0x4B6E, 0xB2, 0x0D, 0x5A, 0xE7, 0x39, 0xC4, 0x10, 0x00};
inline constexpr QUuid CLSID_Connect{0x8D3F52C4, 0x71A9, 0x4B6E, 0xB2, 0x0D, 0x5A,
                                     0xE7,       0x39,   0xC4,   0x10, 0x10};
inline constexpr QUuid CLSID_CToolbox{0x8D3F52C4, 0x71A9, 0x4B6E, 0xB2, 0x0D, 0x5A,
                                      0xE7,       0x39,   0xC4,   0x10, 0x20};

} // namespace typeLibrary
