#pragma once

#include "dialogs/dialog_frame.h"
#include "dialogs/rights_list.h"

#include <QTabWidget>

/// One user class. Of its two pages "Standard" only one is shown: page 0 with the rights list, or
/// page 1 with the authorization level. Both have a name, a runtime name and a comment.
class FUserClass : public RecordDialog {
public:
    enum Page : qint16 { RightsPage = 0, LevelPage = 1, ExtendedPage = 2 };

    explicit FUserClass(QWidget& owner);

    /// Shows one standard page and hides the other. The level page makes the dialog shorter.
    void ShowStandardPage(Page page);

    qint16 ActiveControlIndex = RightsPage; ///< the standard page shown, and so the index into these arrays
    std::array<QLineEdit*, 2> txtName;
    std::array<QLineEdit*, 2> txtRuntimeName;
    std::array<QLineEdit*, 2> txtComment;

    RightsCollection colIdxTexts; ///< the rights that lstRights shows
    RightsListBox* lstRights;
    QLineEdit* txtAuthorization;
    QLineEdit* txtAutoLogOff;
    QCheckBox* chkPermitDelete;
    QLineEdit* txtRenewPassword;
    QLineEdit* txtInvalidateAfterFailedLogOns;

private:
    /// In twips; on a page, from the top left corner of `tab`.
    struct Rect {
        int left, top, width, height;
    };

    void BuildRightsPage();
    void BuildLevelPage();
    void BuildExtendedPage();
    template <class Control>
    Control* Place(Page page, const QString& name, help::Context helpContext, Rect rect);
    QLabel* PlaceLabel(Page page, const QString& name, ResourceId caption, Rect rect, QWidget* buddy);
    void FitFontToLabels();
    void ApplyCompactLayout();

    bool CheckInput() override;
    void showEvent(QShowEvent* event) override;
    void txtName_Change(int index);

    QTabWidget* tab;
    QString m_OldName; ///< the name after the last change of a name box
};
