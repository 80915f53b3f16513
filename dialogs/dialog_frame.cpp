#include "dialogs/dialog_frame.h"

#include "platform/com/values.h"
#include "platform/forms/help.h"
#include "platform/forms/message_box.h"
#include "platform/forms/twips.h"
#include "platform/forms/window_system.h"
#include "services/ui_text_table.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
constexpr int buttonWidth = 1335;
constexpr int buttonHeight = 375;
} // namespace

DialogFrame::DialogFrame(QWidget& owner, const char* name, ResourceId title, help::Context helpContext)
    : QDialog(owner.window(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_owner(&owner)
{
    Prepare(*this, name, helpContext);
    MDialogs::SetTag(*this, MDialogs::CaptionTag(title));
}

void DialogFrame::Prepare(QWidget& control, const QString& name, help::Context helpContext)
{
    control.setObjectName(name);
    if (helpContext != help::None)
        forms::SetHelpContextID(control, helpContext);
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void DialogFrame::Form_Load()
{
    cmdOk = CreateWithCaption<QPushButton>(this, "cmdOk", text::Ok);
    cmdCancel = CreateWithCaption<QPushButton>(this, "cmdCancel", text::Cancel);
    cmdHelp = CreateWithCaption<QPushButton>(this, "cmdHelp", text::Help);
    for (QPushButton* button : {cmdOk, cmdCancel, cmdHelp})
        button->setFixedSize(forms::Pixels(buttonWidth), forms::Pixels(buttonHeight));
    cmdOk->setDefault(true);

    connect(cmdOk, &QPushButton::clicked, this, [this] { forms::ShowErrorsOf([this] { cmdOk_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, &DialogFrame::cmdHelp_Click);
    MDialogs::SetFormTexts(*this);
}

void DialogFrame::Form_Load(QWidget& content)
{
    Form_Load();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(&content);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogFrame::ShowModal()
{
    const QObject whileShown;
    connect(qApp, &QApplication::focusChanged, &whileShown, [this](QWidget*, QWidget* focus) {
        if (focus && isAncestorOf(focus) && focus != cmdOk && focus != cmdCancel && focus != cmdHelp)
            m_lastControl = focus;
    });
    CentreOnOwner();
    exec();
}

void DialogFrame::CentreOnOwner()
{
    // Qt centres a dialog on the studio's window, which is also right while the editor is hidden.
    if (!m_owner->isVisible())
        return;
    adjustSize();
    QRect place = rect();
    place.moveCenter(m_owner->mapToGlobal(m_owner->rect().center()));
    const QRect room = forms::RoomOnScreen(*m_owner);
    move(std::max(room.left(), std::min(place.left(), room.right() - place.width())),
         std::max(room.top(), std::min(place.top(), room.bottom() - place.height())));
}

void DialogFrame::cmdOk_Click()
{
    if (!CheckInput())
        return;
    Cancel = false;
    accept();
}

void DialogFrame::cmdHelp_Click()
{
    forms::ShowHelpFor(*m_lastControl);
}

void DialogFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        forms::ShowHelpFor(focusWidget() ? *focusWidget() : *this);
    else
        QDialog::keyPressEvent(event);
}

// RecordDialog

void RecordDialog::LoadNames(data::Connection& cnn, const QString& table, data::Recordset& rs)
{
    colLogInNames = MZERavoRidadHirarchFunc::GetLookupCollection(cnn, table, {}, {}, "Name", "ID");
    rsID = com::ToInt32(rs["ID"].Value());
}

bool RecordDialog::CheckNameIsFree(const QString& name, ResourceId message) const
{
    const QVariant* holder = colLogInNames.Find(name);
    if (!holder || *holder == rsID)
        return true;
    forms::MsgBox(GetResString(message));
    return false;
}

bool RecordDialog::Succeeds(const std::function<void()>& step)
{
    m_failure = com::Attempt(step);
    return !m_failure.Failed();
}

void RecordDialog::ShowFailure()
{
    const com::Result failure = std::exchange(m_failure, {});
    forms::MsgBox(failure.description + QString::number(failure.number));
}

void RecordDialog::Drive(data::Recordset& rs, const Step& init, const Step& writeBack)
{
    const auto report = [this](const Step& step) {
        forms::MsgBox(GetResString(step.failureText), forms::OkOnly, {}, m_failure.description);
    };
    if (!init.run())
        return report(init);
    ShowModal();
    if (Cancel || writeBack.run())
        return;

    report(writeBack);
    rs.CancelUpdate();
    // When even reading fails, the values from before the dialog are the best that there are.
    com::IgnoreErrors([&] { rs.ResyncRecord(); });
}
