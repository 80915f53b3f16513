#include "dialogs/options_dialog.h"

#include "platform/forms/input.h"
#include "platform/forms/message_box.h"
#include "resources/images.h"
#include "services/ui_text_table.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QToolButton>

namespace {

/// Moves the selected line to the end of the other list, and selects the one that takes its place.
void MoveSelectedLine(QListWidget& from, QListWidget& to)
{
    if (from.selectedItems().isEmpty())
        return;
    const int line = from.currentRow();
    const std::unique_ptr<QListWidgetItem> moved(from.takeItem(line));
    to.addItem(moved->text());
    from.setCurrentRow(std::min(line, from.count() - 1), QItemSelectionModel::ClearAndSelect);
}

void ExchangeSelectedLine(QListWidget& list, int step)
{
    QListWidgetItem* selected = list.selectedItems().value(0);
    QListWidgetItem* neighbour = selected ? list.item(list.row(selected) + step) : nullptr;
    if (!neighbour)
        return;
    const QString text = selected->text();
    selected->setText(neighbour->text());
    neighbour->setText(text);
    list.setCurrentItem(neighbour);
}

} // namespace

FConfigEditor::FConfigEditor(QWidget& owner)
    : DialogFrame(owner, "FConfigEditor", text::OptionsTitle, help::Options)
{
    tabConfig = Create<QTabWidget>(this, "tabConfig");
    tabConfig->addTab(BuildCommonPage(), GetResString(text::OptionsCommonPage));
    tabConfig->addTab(BuildColumnsPage(), GetResString(text::OptionsUserTablePage));
    Form_Load(*tabConfig);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    chkSaveOnExit->setFocus();
}

QWidget* FConfigEditor::BuildCommonPage()
{
    auto* page = new QWidget(tabConfig);
    chkSaveOnExit = CreateWithCaption<QCheckBox>(page, "chkSaveOnExit", text::OptionsSaveOnExit);
    chkDelQuestion = CreateWithCaption<QCheckBox>(page, "chkDelQuestion", text::OptionsRequestOnDelete);
    chkShowStatusBar = CreateWithCaption<QCheckBox>(page, "chkShowStatusBar", text::OptionsShowStatusBar);
    auto* lblEditorFont = CreateWithCaption<QLabel>(page, "lblEditorFont", text::OptionsFont);
    txtEditorFont = Create<forms::TextBox>(page, "txtEditorFont");
    auto* cmdEditorFont = Create<QPushButton>(page, "cmdEditorFont");

    m_editorFont = std::make_unique<forms::Font>(txtEditorFont);
    txtEditorFont->setReadOnly(true);
    lblEditorFont->setBuddy(txtEditorFont);
    cmdEditorFont->setText("...");
    cmdEditorFont->setFixedWidth(32);
    connect(cmdEditorFont, &QPushButton::clicked, this,
            [this] { forms::ShowErrorsOf([this] { cmdEditorFont_Click(); }); });

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(lblEditorFont);
    fontRow->addWidget(txtEditorFont);
    fontRow->addWidget(cmdEditorFont);
    auto* column = new QVBoxLayout(page);
    for (QCheckBox* option : {chkSaveOnExit, chkDelQuestion, chkShowStatusBar})
        column->addWidget(option);
    column->addSpacing(8);
    column->addLayout(fontRow);
    column->addStretch();
    return page;
}

QWidget* FConfigEditor::BuildColumnsPage()
{
    auto* page = new QWidget(tabConfig);
    auto* table = new QGridLayout(page);
    const auto addList = [&](int column, const char* labelName, ResourceId caption, const char* name,
                             const char* doubleClickKey) {
        auto* label = CreateWithCaption<QLabel>(page, labelName, caption);
        auto* list = Create<QListWidget>(page, name, help::Columns);
        label->setAlignment(Qt::AlignLeft);
        label->setBuddy(list);
        list->setFixedSize(190, 170);
        table->addWidget(label, 0, column);
        table->addWidget(list, 1, column);
        connect(list, &QListWidget::doubleClicked, this, [this, doubleClickKey] {
            ExecuteColumnListCommand(doubleClickKey, *lstUserColExist, *lstUserColChoosed);
        });
        return list;
    };
    lstUserColExist =
        addList(0, "lblUserColExist", text::OptionsExistingColumns, "lstUserColExist", "btnAdd");
    table->addWidget(BuildColumnButtons(page), 1, 1);
    lstUserColChoosed =
        addList(2, "lblUserColChoosed", text::OptionsDisplayedColumns, "lstUserColChoosed", "btnDel");
    return page;
}

QWidget* FConfigEditor::BuildColumnButtons(QWidget* page)
{
    constexpr std::pair<const char*, const char*> keysAndToolTips[] = {{"btnAdd", "Variable hinzufügen"},
                                                                       {"btnDel", "Variable entfernen"},
                                                                       {"btnUp", "Variable nach oben"},
                                                                       {"btnDn", "Variable nach unten"}};
    auto* tbrUserCol = Create<QWidget>(page, "tbrUserCol", help::Columns);
    auto* column = new QVBoxLayout(tbrUserCol);
    column->setContentsMargins({});
    for (const auto& [key, toolTip] : keysAndToolTips) {
        auto* button = Create<QToolButton>(tbrUserCol, key);
        button->setIcon(resources::ButtonImage(key));
        button->setToolTip(toolTip);
        column->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, button] {
            ExecuteColumnListCommand(button->objectName(), *lstUserColExist, *lstUserColChoosed);
        });
    }
    column->addStretch();
    return tbrUserCol;
}

void FConfigEditor::ExecuteColumnListCommand(const QString& key, QListWidget& existing,
                                             QListWidget& displayed)
{
    if (key == "btnAdd")
        MoveSelectedLine(existing, displayed);
    else if (key == "btnDel")
        MoveSelectedLine(displayed, existing);
    else if (key == "btnUp")
        ExchangeSelectedLine(displayed, -1);
    else if (key == "btnDn")
        ExchangeSelectedLine(displayed, +1);
}

void FConfigEditor::cmdEditorFont_Click()
{
    QFontDialog cdl(m_editorFont->ToQFont(), this);
    cdl.setObjectName("cdl");
    // Where the font is not installed the dialog shows a substitute, which is not a choice.
    const QString presetFamily = cdl.currentFont().family();
    if (cdl.exec() != QDialog::Accepted)
        return;

    const QFont chosen = cdl.selectedFont();
    m_editorFont->SetBold(chosen.bold());
    m_editorFont->SetItalic(chosen.italic());
    if (chosen.family() != presetFamily)
        m_editorFont->SetName(chosen.family());
    m_editorFont->SetSize(chosen.pointSizeF());
    m_editorFont->SetStrikethrough(chosen.strikeOut());
    m_editorFont->SetUnderline(chosen.underline());
    txtEditorFont->setText(m_editorFont->Name());
}

bool FConfigEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DialogFrame::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return Form_KeyDown(forms::KeyCodeOf(key), forms::ShiftOf(key));
}

/// Ctrl+Tab turns the page from any control, the buttons too, and puts the focus on the new page.
bool FConfigEditor::Form_KeyDown(short KeyCode, short Shift)
{
    if (KeyCode != forms::KeyTab || !(Shift & forms::CtrlKey) || tabConfig->hasFocus())
        return false;
    tabConfig->setFocus();
    tabConfig->setCurrentIndex((tabConfig->currentIndex() + 1) % tabConfig->count());
    focusNextChild();
    return true;
}
