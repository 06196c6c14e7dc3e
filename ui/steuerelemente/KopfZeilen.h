#pragma once

#include <QHeaderView>
#include <QMetaObject>

class QPainter;
class QPalette;
class QTableView;

// The heading rows of a grid, shown in place of its column header: the first rows of the grid's
// own model, painted like buttons with the grid's lines between them, above the rows that
// scroll. The rows stay in the model (the grid hides them among its own rows), so their texts
// are written and read like those of any other cell. The header takes no mouse input: headings
// can be neither chosen nor resized.
class TKopfZeilen : public QHeaderView {
public:
    explicit TKopfZeilen(QTableView* grid);

    // Shows the model's first `zeilen` rows, each `hoehe` pixels high; with none the header hides.
    // The grid then has to lay itself out anew (updateGeometries).
    void Zeigen(int zeilen, int hoehe);

    void setModel(QAbstractItemModel* model) override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void ZelleMalen(QPainter& maler, const QRect& zelle, const QString& text,
                    const QPalette& farben) const;

    QTableView* m_grid;
    QMetaObject::Connection m_textAenderung;
    int m_zeilen = 0;
    int m_hoehe = 1;
};
