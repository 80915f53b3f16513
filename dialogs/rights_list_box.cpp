#include "dialogs/rights_list_box.h"

#include "platform/com/error.h"
#include "platform/com/ui_language.h"
#include "platform/forms/elided_label.h"

#include <QPainter>
#include <QStyledItemDelegate>

class RightsListBox::LinePainter : public QStyledItemDelegate {
public:
    explicit LinePainter(RightsListBox& list) : QStyledItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        const QString text = std::exchange(line.text, {});
        m_list.style()->drawControl(QStyle::CE_ItemViewItem, &line, painter, &m_list);

        painter->save();
        painter->setPen(line.palette.color(line.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
        const auto draw = [&](const QRect& rect, const QString& part) {
            painter->drawText(rect, Qt::AlignVCenter | Qt::TextSingleLine,
                              line.fontMetrics.elidedText(part, Qt::ElideRight, rect.width()));
        };
        QRect rest =
            m_list.style()->subElementRect(QStyle::SE_ItemViewItemText, &line, &m_list).adjusted(3, 0, 0, 0);
        const qsizetype tab = text.indexOf('\t');
        if (tab >= 0) {
            const int width = std::min(m_list.m_firstColumnWidth, rest.width() / 2);
            draw({rest.topLeft(), QSize(width, rest.height())}, text.left(tab).trimmed());
            rest.setLeft(rest.left() + width);
        }
        draw(rest, text.mid(tab + 1));
        painter->restore();
    }

private:
    RightsListBox& m_list;
};

RightsListBox::RightsListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new LinePainter(*this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
}

void RightsListBox::AddLine(const QString& text, const QVariant& itemValue)
{
    auto* line = new QListWidgetItem(text, this);
    line->setData(Qt::UserRole, itemValue);
    line->setCheckState(Qt::Unchecked);
    line->setToolTip(forms::PlainToolTip(text.simplified()));

    const QString firstColumn = text.section('\t', 0, 0).trimmed();
    m_firstColumnWidth = std::max(m_firstColumnWidth, fontMetrics().horizontalAdvance(firstColumn + "   "));
}

void RightsListBox::GoToFirstLine()
{
    if (count() == 0) {
        throw com::Error(
            com::InvalidPropertyValue,
            com::Localized("Das Projekt hat keine Berechtigungstexte.", "The project has no rights texts."));
    }
    setCurrentRow(0);
}
