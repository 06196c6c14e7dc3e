#include "KopfZeilen.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

TKopfZeilen::TKopfZeilen(QTableView* grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid)
{
    setObjectName(QStringLiteral("kopfZeilen"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TKopfZeilen::Zeigen(int zeilen, int hoehe)
{
    m_zeilen = std::max(zeilen, 0);
    m_hoehe = std::max(hoehe, 1);
    // The grid gives its column header exactly this height.
    setFixedHeight(m_zeilen * m_hoehe);
    setVisible(m_zeilen > 0);
    viewport()->update();
}

void TKopfZeilen::setModel(QAbstractItemModel* model)
{
    disconnect(m_textAenderung);
    QHeaderView::setModel(model);
    // A header repaints for changes of its header data only; the headings are cells.
    if (model)
        m_textAenderung =
            connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& oben) {
                if (oben.row() < m_zeilen)
                    viewport()->update();
            });
}

void TKopfZeilen::paintEvent(QPaintEvent* ereignis)
{
    // Colours, font and lines are the grid's, as its cells are painted: the style's header look
    // and any font or palette a desktop theme gives headers in particular play no part.
    QPalette farben = m_grid->palette();
    if (m_grid->isEnabled())
        farben.setCurrentColorGroup(QPalette::Active);
    QStyleOptionViewItem option;
    option.initFrom(m_grid);
    const auto linienFarbe = QColor::fromRgba(static_cast<QRgb>(
        m_grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, m_grid)));

    QPainter maler(viewport());
    maler.setFont(m_grid->font());
    // Beside the last column the grid's background shows, as beside its rows.
    maler.fillRect(ereignis->rect(), m_grid->palette().base());
    // Like the grid's cells, each heading leaves its last column and row of pixels to the lines.
    const int hoehe = m_zeilen * m_hoehe;
    for (int zeile = 0; zeile < m_zeilen; ++zeile) {
        for (int spalte = 0; spalte < count(); ++spalte) {
            const QRect zelle(sectionViewportPosition(spalte), zeile * m_hoehe,
                              sectionSize(spalte) - 1, m_hoehe - 1);
            ZelleMalen(maler, zelle, model()->index(zeile, spalte).data().toString(), farben);
        }
    }
    maler.setPen(QPen(linienFarbe, 1, m_grid->gridStyle()));
    const int ende = length() - offset() - 1;
    for (int zeile = 1; zeile <= m_zeilen; ++zeile)
        maler.drawLine(0, zeile * m_hoehe - 1, ende, zeile * m_hoehe - 1);
    for (int spalte = 0; spalte < count(); ++spalte) {
        const int rechts = sectionViewportPosition(spalte) + sectionSize(spalte) - 1;
        maler.drawLine(rechts, 0, rechts, hoehe - 1);
    }
}

void TKopfZeilen::ZelleMalen(QPainter& maler, const QRect& zelle, const QString& text,
                             const QPalette& farben) const
{
    maler.fillRect(zelle, farben.button());
    qDrawShadePanel(&maler, zelle, farben, false, 1);
    maler.setPen(farben.color(QPalette::ButtonText));
    maler.drawText(zelle.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}
