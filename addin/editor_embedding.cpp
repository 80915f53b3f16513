#include "addin/editor_embedding.h"

#include "addin/module_usage.h"
#include "platform/host/components.h"
#include "resources/type_library.h"
#include "services/message_box_flag.h"

using namespace forms;

namespace MWindow {

WindowHandle SetParentFromMe(frmTabGrid& frm, host::HostAddInObject& studio)
{
    WindowHandle previous = 0;
    const com::Result result = com::Attempt([&] {
        SetWindowStyle(frm.hWnd(), GetWindowStyle(frm.hWnd()) | WS_POPUP | WS_BORDER | WS_SYSMENU);
        previous = SetParent(frm.hWnd(), studio.HostWindowHandle());
    });
    if (result.Failed())
        MsgBox(result.description, OkOnly, "SetParentFromMe");
    return previous;
}

bool GetParentFromMe(frmTabGrid& frm, WindowHandle parent)
{
    const com::Result result = com::Attempt([&] { SetParent(frm.hWnd(), parent); });
    if (result.Failed())
        MsgBox(result.description, OkOnly, "GetParentFromMe");
    return !result.Failed();
}

} // namespace MWindow

namespace MWindowEditorSpecific {

namespace {

WindowProc SavedWindowProc = nullptr;
qint32 EditorsMessage = 0;
frmTabGrid* editorForm = nullptr;

void SetEditorForm(frmTabGrid& frm)
{
    editorForm = &frm;
}

void ClearEditorForm()
{
    editorForm = nullptr;
}

void OnEditorActivate()
{
    MZERavoRidadHirarchFunc::RequeryUserTable(*editorForm);
}

void OnEditorDeactivate()
{
    editorForm->VerifyAdds();
}

/// The studio's editors can send each other this message. None concerns this editor.
void OnEditorsMessage(qint32&, qint32&) {}

qint32 EditorWindowProc(WindowHandle window, qint32 message, qint32 wParam, qint32 lParam)
{
    if (message == WM_ACTIVATE && !MessageBoxOpen && editorForm)
        com::IgnoreErrors(wParam == WA_ACTIVE || wParam == WA_CLICKACTIVE ? OnEditorActivate
                                                                          : OnEditorDeactivate);
    if (message == EditorsMessage)
        OnEditorsMessage(wParam, lParam);
    return SavedWindowProc(window, message, wParam, lParam);
}

} // namespace

void SubclassEditor(frmTabGrid& frm)
{
    SavedWindowProc = GetWindowProc(frm.hWnd());
    SetWindowProc(frm.hWnd(), EditorWindowProc);
    SetEditorForm(frm);
    EditorsMessage = RegisterWindowMessage("PX_EDITORS");
}

void UnsubclassEditor(frmTabGrid& frm)
{
    if (SavedWindowProc)
        SetWindowProc(frm.hWnd(), SavedWindowProc);
    ClearEditorForm();
}

} // namespace MWindowEditorSpecific

bool MDebugOrEXE::IsCompiledDll()
{
    return host::ModuleFileName(&moduleUsage)
        .endsWith(QString(typeLibrary::name) + ".so", Qt::CaseInsensitive);
}
