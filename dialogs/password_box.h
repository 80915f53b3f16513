#pragma once

#include "platform/forms/text_box.h"

/// Echoes a typed password as "*". Until one is typed it shows a readable stand-in, which can only
/// be replaced as a whole. Neither of the two can be copied out of the box.
class PasswordBox : public forms::TextBox {
public:
    explicit PasswordBox(QWidget* parent);

    void ShowStandIn(const QString& standIn);
    /// Whether the box holds a text of ours rather than something typed.
    bool ShowsStandIn() const { return m_showsStandIn; }

protected:
    bool event(QEvent* event) override;

private:
    bool m_showsStandIn = false;
};
