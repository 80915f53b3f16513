#include "dialogs/user_class_dialog.h"

#include "platform/forms/twips.h"
#include "services/ui_text_table.h"

#include <QShowEvent>

using forms::TextBox;

namespace {

// In twips.
constexpr int innerWidth = 7095;
constexpr int innerHeight = 7905;
constexpr int tabTop = 60;
constexpr int buttonTop = 7380;
constexpr int levelBoxTop = 1410;
constexpr int levelCommentLabelTop = 1905;

// In pixels, like the rectangles that the texts must fit.
constexpr int largestFont = 12;
constexpr int smallestFont = 8;

} // namespace

FUserClass::FUserClass(QWidget& owner)
    : RecordDialog(owner, "FUserClass", text::UserClassTitle, help::UserClass)
{
    tab = Create<QTabWidget>(this, "tab", help::UserClass);
    forms::Move(*tab, 90, tabTop, 6945, 7155);
    for (const ResourceId caption : {text::StandardPage, text::StandardPage, text::ExtendedPage})
        tab->addTab(new QWidget, GetResString(caption));
    BuildRightsPage();
    BuildLevelPage();
    BuildExtendedPage();

    Form_Load();
    cmdOk->move(forms::Pixels(2160), forms::Pixels(buttonTop));
    cmdCancel->move(forms::Pixels(3570), forms::Pixels(buttonTop));
    cmdHelp->move(forms::Pixels(5040), forms::Pixels(buttonTop));
    setFixedSize(forms::Pixels(innerWidth), forms::Pixels(innerHeight));
    FitFontToLabels();

    for (const int index : {RightsPage, LevelPage})
        connect(txtName[index], &QLineEdit::textChanged, this, [this, index] { txtName_Change(index); });
    // Turning the page moves the focus into a box, but unlike Tab does not always select its text.
    connect(tab, &QTabWidget::currentChanged, this, [this] {
        if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
            box->selectAll();
    });
}

template <class Control>
Control* FUserClass::Place(Page page, const QString& name, help::Context helpContext, Rect rect)
{
    auto* control = Create<Control>(tab->widget(page), name, helpContext);
    forms::Move(*control, rect.left, rect.top, rect.width, rect.height);
    return control;
}

QLabel* FUserClass::PlaceLabel(Page page, const QString& name, ResourceId caption, Rect rect, QWidget* buddy)
{
    auto* label = Place<QLabel>(page, name, help::None, rect);
    MDialogs::SetTag(*label, MDialogs::CaptionTag(caption));
    label->setBuddy(buddy);
    return label;
}

void FUserClass::BuildRightsPage()
{
    constexpr Page page = RightsPage;
    txtName[page] = Place<TextBox>(page, "txtName(0)", help::Name, {1890, 450, 4815, 315});
    txtRuntimeName[page] = Place<TextBox>(page, "txtRuntimeName(0)", help::Name, {1890, 840, 4815, 315});
    lstRights = Place<RightsListBox>(page, "lstRights", help::Rights, {1890, 1260, 4815, 5235});
    txtComment[page] = Place<TextBox>(page, "txtComment(0)", help::Comment, {1890, 6600, 4815, 315});

    PlaceLabel(page, "lblName(0)", text::UserClassName, {450, 495, 1335, 225}, txtName[page]);
    PlaceLabel(page, "lblRuntimeName(0)", text::UserClassRuntimeName, {450, 885, 1335, 225},
               txtRuntimeName[page]);
    PlaceLabel(page, "lblComment(2)", text::UserClassRights, {450, 1290, 1335, 225}, lstRights);
    PlaceLabel(page, "lblComment(0)", text::UserClassComment, {450, 6645, 1335, 225}, txtComment[page]);
}

void FUserClass::BuildLevelPage()
{
    constexpr Page page = LevelPage;
    txtName[page] = Place<TextBox>(page, "txtName(1)", help::Name, {1890, 480, 4815, 315});
    txtRuntimeName[page] = Place<TextBox>(page, "txtRuntimeName(1)", help::Name, {1890, 960, 4815, 315});
    txtAuthorization =
        Place<TextBox>(page, "txtAuthorization", help::AuthorizationLevel, {1890, levelBoxTop, 765, 315});
    txtComment[page] = Place<TextBox>(page, "txtComment(1)", help::Comment, {1890, 1860, 4815, 315});

    PlaceLabel(page, "lblName(1)", text::UserClassName, {60, 525, 1695, 225}, txtName[page]);
    PlaceLabel(page, "lblRuntimeName(1)", text::UserClassRuntimeName, {450, 1005, 1335, 225},
               txtRuntimeName[page]);
    PlaceLabel(page, "lblAuthorization", text::UserClassLevel, {60, 1455, 1695, 225}, txtAuthorization);
    PlaceLabel(page, "lblComment(1)", text::UserClassComment, {60, levelCommentLabelTop, 1695, 225},
               txtComment[page]);
}

void FUserClass::BuildExtendedPage()
{
    constexpr Page page = ExtendedPage;
    txtAutoLogOff = Place<TextBox>(page, "txtAutoLogOff", help::AutoLogOff, {4470, 480, 735, 315});
    chkPermitDelete = Place<QCheckBox>(page, "chkPermitDelete", help::PermitDelete, {4470, 900, 255, 375});
    txtRenewPassword = Place<TextBox>(page, "txtRenewPassword", help::RenewPassword, {4470, 1320, 735, 315});
    txtInvalidateAfterFailedLogOns =
        Place<TextBox>(page, "txtInvalidateAfterFailedLogOns", help::FailedLogOns, {4470, 1800, 735, 315});

    PlaceLabel(page, "lblAutoLogOff", text::UserClassAutoLogOff, {420, 525, 3975, 225}, txtAutoLogOff);
    PlaceLabel(page, "Label1", text::UserClassPermitDelete, {420, 975, 3975, 225}, chkPermitDelete);
    PlaceLabel(page, "lblRenewPassword", text::UserClassRenewPassword, {420, 1365, 3975, 225},
               txtRenewPassword);
    PlaceLabel(page, "lblInvalidateAfterFailedLogOns", text::UserClassFailedLogOns, {420, 1845, 3975, 225},
               txtInvalidateAfterFailedLogOns);
    for (QLabel* unit :
         {PlaceLabel(page, "lblAutoLogOdffMinute", text::Minutes, {5280, 525, 375, 225}, nullptr),
          PlaceLabel(page, "lblRenewPasswordDays", text::Days, {5250, 1365, 525, 225}, nullptr)})
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

/// The rectangles are fixed, so the font gives way.
void FUserClass::FitFontToLabels()
{
    const auto fits = [](const QLabel* label) {
        return label->sizeHint().boundedTo(label->size()) == label->sizeHint();
    };
    QFont fitting = font();
    for (int size = largestFont; size >= smallestFont; --size) {
        fitting.setPixelSize(size);
        setFont(fitting);
        if (std::ranges::all_of(findChildren<QLabel*>(), fits))
            return;
    }
}

void FUserClass::ShowStandardPage(Page page)
{
    ActiveControlIndex = page;
    // Ctrl+Tab would still reach a page that is only hidden.
    const Page other = page == RightsPage ? LevelPage : RightsPage;
    tab->setTabEnabled(other, false);
    tab->setTabVisible(other, false);
    tab->setCurrentIndex(page);
    txtName[page]->setFocus();
    if (page == LevelPage)
        ApplyCompactLayout();
}

void FUserClass::ApplyCompactLayout()
{
    constexpr int tabHeight = 2 * levelCommentLabelTop - levelBoxTop;
    constexpr int compactButtonTop = 3 * tabTop + tabHeight;
    forms::SetHeight(*tab, tabHeight);
    for (QPushButton* button : {cmdOk, cmdCancel, cmdHelp})
        forms::SetTop(*button, compactButtonTop);
    setFixedHeight(forms::Pixels(compactButtonTop + 2 * tabTop) + cmdOk->height());
}

void FUserClass::showEvent(QShowEvent* event)
{
    RecordDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_OldName = txtName[ActiveControlIndex]->text();
    txtName[ActiveControlIndex]->selectAll();

    // The rectangles count from the tab control's corner. Only now is it known where its pages begin.
    const QPoint pageOrigin = tab->currentWidget()->mapTo(tab, QPoint());
    for (int page = 0; page < tab->count(); ++page) {
        for (QWidget* control : tab->widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->move(control->pos() - pageOrigin);
    }
}

/// The runtime name follows the name for as long as the two are equal.
void FUserClass::txtName_Change(int index)
{
    const QString name = txtName[index]->text();
    if (name != m_OldName && txtRuntimeName[index]->text() == m_OldName)
        txtRuntimeName[index]->setText(name);
    m_OldName = name;
}

bool FUserClass::CheckInput()
{
    return CheckNameIsFree(txtName[ActiveControlIndex]->text(), text::DuplicateName);
}
