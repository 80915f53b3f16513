#pragma once

#include "dialogs/dialog_frame.h"
#include "dialogs/rights_list.h"

/// The name and the rights of a rights class.
class FRightsClass : public RecordDialog {
public:
    explicit FRightsClass(QWidget& owner);

    RightsCollection colIdxTexts; ///< the rights that lstRights shows
    QLineEdit* txtName;
    RightsListBox* lstRights;

private:
    bool CheckInput() override;
};
