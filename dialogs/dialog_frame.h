#pragma once

#include "dialogs/field_binding.h"
#include "platform/forms/text_box.h"
#include "resources/help_contexts.h"
#include "services/record_utilities.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>

/// What the four modal dialogs share: OK, Cancel and Help, captions by Tag, and F1.
///
/// A dialog only holds controls. Its driver creates it, fills it, shows it and writes it back.
class DialogFrame : public QDialog {
public:
    /// True until OK has accepted the input.
    bool Cancel = true;

    void ShowModal();

protected:
    DialogFrame(QWidget& owner, const char* name, ResourceId title, help::Context helpContext);

    /// Controls follow each other in the tab order as they are created.
    template <class Control>
    static Control* Create(QWidget* parent, const QString& name, help::Context helpContext = help::None)
    {
        auto* control = new Control(parent);
        Prepare(*control, name, helpContext);
        return control;
    }
    template <class Control>
    static Control* CreateWithCaption(QWidget* parent, const QString& name, ResourceId caption,
                                      help::Context helpContext = help::None)
    {
        auto* control = Create<Control>(parent, name, helpContext);
        MDialogs::SetTag(*control, MDialogs::CaptionTag(caption));
        return control;
    }

    /// Ends a constructor: adds the buttons after the other controls and applies the captions.
    void Form_Load();
    /// Ends the constructor of a dialog that consists of `content` above a row of the buttons.
    void Form_Load(QWidget& content);

    /// The checks of OK. One that fails says why, and the dialog stays open.
    virtual bool CheckInput() { return true; }

    void keyPressEvent(QKeyEvent* event) override;

    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    static void Prepare(QWidget& control, const QString& name, help::Context helpContext);
    void CentreOnOwner();
    void cmdOk_Click();
    void cmdHelp_Click();

    QWidget* m_owner;
    QWidget* m_lastControl = this; ///< where the engineer was before reaching the buttons
};

/// A dialog that edits the current record of a recordset.
class RecordDialog : public DialogFrame {
public:
    LookupCollection colLogInNames; ///< the `ID` of every record of the table, by name
    qint32 rsID = 0;                ///< the record being edited

    /// Sets the two members above.
    void LoadNames(data::Connection& cnn, const QString& table, data::Recordset& rs);

    /// Runs a driver's step and keeps the reason of a failure for Drive's message.
    bool Succeeds(const std::function<void()>& step);
    /// Shows the kept reason by itself: its description, directly followed by its number.
    void ShowFailure();

    struct Step {
        std::function<bool()> run;
        ResourceId failureText;
    };
    /// Fills the dialog, shows it, and on OK writes it back. After a failed write-back `rs` holds
    /// what is stored.
    void Drive(data::Recordset& rs, const Step& init, const Step& writeBack);

protected:
    using DialogFrame::DialogFrame;

    /// False, after showing `message`, when another record has that name.
    bool CheckNameIsFree(const QString& name, ResourceId message) const;

private:
    com::Result m_failure;
};
