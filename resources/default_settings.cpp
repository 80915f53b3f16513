#include "resources/default_settings.h"

#include "platform/com/error.h"

namespace resources {

namespace {

constexpr char editorDefaults[] = R"ini(Me.WindowState=2
Me.PosLeft=0
Me.PosTop=0
Me.Width=6000
Me.Height=3000
Me.Font.Name=Arial
Me.Font.Size=8,25
Me.Font.Underline=False
Me.Font.Strikethrough=False
Me.Font.Charset=0
Me.Font.Italic=False
Me.Font.Weight=400


tdbU.Font.Name=Arial
tdbU.Font.Size=8,25
tdbU.Font.Underline=False
tdbU.Font.Strikethrough=False
tdbU.Font.Charset=0
tdbU.Font.Italic=False
tdbU.Font.Weight=400

tdbU.Splits(0).Columns("Name").Width=3000,189
tdbU.Splits(0).Columns("Name").AllowSizing=True
tdbU.Splits(0).Columns("Name").Visible=True
tdbU.Splits(0).Columns("Name").Order=1

tdbU.Splits(1).Columns("FullName").Width=3000,189
tdbU.Splits(1).Columns("FullName").AllowSizing=True
tdbU.Splits(1).Columns("FullName").Visible=True

tdbU.Splits(1).Columns("Password").Width=3000,189
tdbU.Splits(1).Columns("Password").AllowSizing=True
tdbU.Splits(1).Columns("Password").Visible=True

tdbU.Splits(1).Columns("UserState").Width=915,0237
tdbU.Splits(1).Columns("UserState").AllowSizing=True
tdbU.Splits(1).Columns("UserState").Visible=True

tdbU.Splits(1).Columns("Comment").Width=915,0237
tdbU.Splits(1).Columns("Comment").AllowSizing=True
tdbU.Splits(1).Columns("Comment").Visible=True

tdbU.Splits(1).Columns("Code").Width=3000
tdbU.Splits(1).Columns("Code").AllowSizing=True
tdbU.Splits(1).Columns("Code").Visible=True

TDBUColOrders=,2,4,10,6,8,3,5,0,1,7,9
sb.Visible=True
SaveOnExit=True
RequestOnDelete=True
LoadOnForeGround=True
)ini";

} // namespace

QByteArray LoadResData(const QString& name, const QString& type)
{
    if (type != "INITS" || name != editorSettingsName)
        throw com::Error(com::ResourceNotFound,
                         "There is no resource " + name + " of the type " + type + ".");
    return QByteArray(editorDefaults).replace("\n", "\r\n");
}

} // namespace resources
