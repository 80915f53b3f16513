#include "dialogs/field_binding.h"

#include "platform/com/error.h"
#include "platform/com/ui_language.h"
#include "platform/com/values.h"
#include "services/ui_text_table.h"

#include <QGroupBox>
#include <QLabel>

namespace MDialogs {

namespace {

constexpr char tagProperty[] = "Tag";

void SetCaption(QWidget& control, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(&control))
        frame->setTitle(caption);
    else if (control.isWindow())
        control.setWindowTitle(caption);
}

double TypedNumber(const QString& text)
{
    return com::LeadingNumber(text, com::NumberSyntax::Typed);
}

/// Dropping a change in silence would store the rest of the record, a digest perhaps, without it.
void RequireUnchanged(const data::Field& field, const QLineEdit& box)
{
    if (box.text() == data::ShownText(field.Value()))
        return;
    throw com::Error(com::TypeMismatch,
                     com::Localized("Das Feld \"%1\" hat einen Typ, der sich hier nicht ändern lässt.",
                                    "The field \"%1\" has a type that cannot be changed here.")
                         .arg(field.Name().Text()));
}

} // namespace

void SetTag(QWidget& control, const QString& tag)
{
    control.setProperty(tagProperty, tag);
}

QString CaptionTag(ResourceId id)
{
    return 'C' + QString::number(id);
}

void SetFormTexts(QWidget& window)
{
    SetControlTexts(window);
    for (QWidget* control : window.findChildren<QWidget*>())
        SetControlTexts(*control);
}

void SetControlTexts(QWidget& control)
{
    for (const QString& token : control.property(tagProperty).toString().split(',')) {
        if (!token.startsWith('C') && !token.startsWith('c'))
            continue;
        if (const std::optional<ResourceId> id = com::RoundToInt32(TypedNumber(token.mid(1))))
            SetCaption(control, GetResString(*id));
    }
}

void FieldToTextBox(const data::Field& field, QLineEdit& box)
{
    const QVariant value = field.Value();
    const bool floating = field.Type() == data::FieldType::Single || field.Type() == data::FieldType::Double;
    const QString text = floating && value.isValid() ? com::ToInvariantText(value) : data::ShownText(value);
    // The box would cut a very long text, and OK would store the rest as lost.
    box.setMaxLength(std::max(box.maxLength(), int(text.size())));
    box.setText(text);
    box.setCursorPosition(0);
}

void TextBoxToField(const data::Field& field, const QLineEdit& box)
{
    switch (field.Type()) {
    case data::FieldType::Int16:
    case data::FieldType::Int32:
        return field.SetValue(TypedNumber(box.text()));
    case data::FieldType::Single:
    case data::FieldType::Double:
        return field.SetValue(TypedNumber(box.text().replace(',', '.')));
    case data::FieldType::Text:
        return field.SetValue(data::StoredText(box.text()));
    case data::FieldType::YesNo:
    case data::FieldType::Other:
        return RequireUnchanged(field, box);
    }
}

void FieldToCheckBox(const data::Field& field, QCheckBox& box)
{
    if (const QVariant value = field.Value(); value.isValid())
        box.setChecked(com::ToBoolean(value));
}

void CheckBoxToField(const data::Field& field, const QCheckBox& box)
{
    enum { Unchecked = 0, Checked = 1, Grayed = 2 };
    field.SetValue(int(box.checkState() == Qt::PartiallyChecked ? Grayed
                       : box.isChecked()                        ? Checked
                                                                : Unchecked));
}

void FillComboAndSelect(QComboBox& box, const QVariant& value, const std::optional<ComboItems>& items)
{
    if (items) {
        box.clear();
        for (const auto& [text, itemValue] : *items)
            box.addItem(text, itemValue);
    }
    box.setCurrentIndex(value.isValid() ? box.findData(com::ToDouble(value)) : -1);
}

void ComboToField(const data::Field& field, const QComboBox& box)
{
    if (box.currentIndex() >= 0)
        field.SetValue(box.currentData());
}

} // namespace MDialogs
