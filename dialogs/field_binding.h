#pragma once

// The small routines that every dialog uses: captions by text id, and values between fields and controls.

#include "platform/data/field.h"
#include "resources/text_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace MDialogs {

/// A control's Tag is a list of tokens between commas. A token of "C" and a text id is a CaptionTag.
void SetTag(QWidget& control, const QString& tag);
QString CaptionTag(ResourceId id);
/// Applies the CaptionTags of a window and all its controls.
void SetFormTexts(QWidget& window);
/// What has no Tag or no caption is passed over.
void SetControlTexts(QWidget& control);

void FieldToTextBox(const data::Field& field, QLineEdit& box);
/// Converts by the field's type. A field that is neither a number nor a text is left as it is;
/// if its box has been changed, this throws.
void TextBoxToField(const data::Field& field, const QLineEdit& box);
/// Null leaves the box as it is.
void FieldToCheckBox(const data::Field& field, QCheckBox& box);
void CheckBoxToField(const data::Field& field, const QCheckBox& box);

using ComboItems = QList<std::pair<QString, qint32>>;
/// Selects the first item with that value, or none. Without `items` the box keeps those that it has.
void FillComboAndSelect(QComboBox& box, const QVariant& value, const std::optional<ComboItems>& items);
/// Without a selection the field is left as it is.
void ComboToField(const data::Field& field, const QComboBox& box);

} // namespace MDialogs
