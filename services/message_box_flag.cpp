#include "services/message_box_flag.h"

#include "resources/type_library.h"

namespace MWindowEditorSpecific {

bool MessageBoxOpen = false;

forms::Answer ShowMsgBox(const QString& prompt, qint32 buttons, const QString& title)
{
    const MessageBoxScope open;
    return forms::MsgBox(prompt, buttons, title.isEmpty() ? typeLibrary::name : title);
}

} // namespace MWindowEditorSpecific
