// The arrangement of the editor window's controls, and the splitter bar. All lengths are twips.

#include "editor/editor_window.h"
#include "editor/menu_bands.h"
#include "platform/forms/input.h"
#include "platform/forms/twips.h"

using forms::Twips;

namespace {

constexpr float toolbarHeight = 420;
constexpr float statusBarHeight = 255;
constexpr float leftSplitSize = 1995.02F;
constexpr float splitterOffset = 30; ///< from the right edge of the left split
constexpr float splitterWidth = 45;
constexpr float roomAtRightEdge = 60;
/// The grid leaves this many toolbar heights free, which also makes room for the status bar.
constexpr double toolbarFactor = 127.0 / 72;

} // namespace

void frmTabGrid::SetDesignSizes()
{
    forms::SetHeight(*m_tbrfunc, toolbarHeight);
    forms::SetHeight(*m_sb, statusBarHeight);
    m_tdbU->SetSplitSize(leftSplitSize);
    m_tdbU->SetSplitGap(splitterOffset + splitterWidth);
}

void frmTabGrid::abr_Resize(int, int, int, int)
{
    const auto width = float(abr().ClientAreaWidth());
    const auto height = float(abr().ClientAreaHeight());
    const float menuHeight = abr().Bands(band::main).Height();
    forms::Move(*m_tbrfunc, 0, menuHeight, width, toolbarHeight);
    forms::Move(*m_sb, 0, menuHeight + height - statusBarHeight, width, statusBarHeight);
    if (WindowState() == Minimized)
        return;

    const float gridTop = menuHeight + toolbarHeight;
    const float gridHeight = std::max(0.0F, float(height - toolbarHeight * toolbarFactor) +
                                                (sb().Visible() ? 0 : statusBarHeight));
    forms::Move(*m_tdbU, 0, gridTop, ScaleWidth(), gridHeight);
    forms::Move(*m_pctUserTabSplit, Twips(m_tdbU->x()) + m_tdbU->SplitSize() + splitterOffset, gridTop,
                splitterWidth, gridHeight);
    sb().SetPanelWidths(width / float(sb().PanelCount()));
}

void frmTabGrid::pctUserTabSplit_MouseDown(short Button, short, float, float)
{
    if (Button != forms::LeftButton)
        return;
    m_draggingSplitter = true;
    m_pctUserTabSplit->SetBackColor(Qt::black);
}

void frmTabGrid::pctUserTabSplit_MouseMove(short Button, short, float X, float)
{
    if (Button == forms::LeftButton && m_draggingSplitter)
        forms::SetLeft(*m_pctUserTabSplit, Twips(m_pctUserTabSplit->x()) + X);
}

void frmTabGrid::pctUserTabSplit_MouseUp(short Button, short, float, float)
{
    if (Button != forms::LeftButton || !m_draggingSplitter)
        return;
    m_draggingSplitter = false;

    const float gridLeft = Twips(m_tdbU->x());
    const float dragged = Twips(m_pctUserTabSplit->x()) - gridLeft - splitterOffset;
    const float size = std::max(0.0F, std::min(dragged, Twips(m_tdbU->width()) - roomAtRightEdge));
    forms::SetLeft(*m_pctUserTabSplit, gridLeft + size + splitterOffset);
    m_tdbU->SetSplitSize(size);
}
