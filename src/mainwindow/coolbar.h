#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

namespace kalvoro {

class CoolBar;

// One band of a cool bar: a gripper at its left end and one control beside it. The band
// paints nothing behind its control, so the cool bar's texture shows through.
class CoolBand : public QWidget {
    Q_OBJECT

public:
    static constexpr int gripperWidth = 13; // gripper and the gaps around it
    static constexpr int edge = 1;          // above and below the control

    CoolBand(QWidget* control, int idealControlWidth, int smallestControlWidth, CoolBar* bar);

    QWidget* control() const { return control_; }
    // The band's width when it shares its row: its control at its ideal width, and the gripper.
    int idealWidth() const { return gripperWidth + idealControlWidth_; }
    // The least a band beside others keeps, so that its control stays of use.
    int smallestWidth() const { return gripperWidth + smallestControlWidth_; }
    int bandHeight() const { return control_->height() + 2 * edge; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CoolBar* bar_;
    QWidget* control_;
    int idealControlWidth_;
    int smallestControlWidth_;
    bool dragging_ = false;
};

// A bar of bands that the user can rearrange by their grippers: each band on a row of its own
// or beside another. The bar's height follows its rows. Its texture is tiled from the bar's
// own top left corner behind all bands, so the bands show one continuous pattern whatever
// their places.
class CoolBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int frame = 4;  // a 2-pixel etched edge and a 2-pixel margin
    static constexpr int rowGap = 2; // the etched line between two rows

    explicit CoolBar(QWidget* parent = nullptr);

    void setTexture(const QImage& texture);
    const QImage& texture() const { return texture_; }

    // Adds a band on a row of its own at the bottom. Beside another band, its control gets
    // the ideal width if the row has room, and never less than the smallest width: a row
    // without room for that breaks in two.
    CoolBand* addBand(QWidget* control, int idealControlWidth, int smallestControlWidth);

    // The bands, row by row.
    const QList<QList<CoolBand*>>& rows() const { return rows_; }

    // The bands' places as a text to keep: the rows parted by ";", on each the bands by ","
    // as numbers in the order they were added ("0;1": each on a row of its own, "1,0": both
    // on one row, the second band first). A text that does not place every band once leaves
    // the bands where they are.
    QString bandPlaces() const;
    void setBandPlaces(const QString& places);

    // Moves a band to where the pointer is (a point of the bar): onto the row under it, beside
    // the bands there, or onto a new row above the first or below the last.
    void moveBand(CoolBand* band, const QPoint& to);

    int barHeight() const;
    // The bar's height with each band on a row of its own, as it is at its narrowest.
    int stackedHeight() const;
    // Gives each control the height it asks for again, and each band its control's height,
    // after a control's font changed.
    void fitBands();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The controls' fonts change with the bar's, before the bar hears of it: the bands fit
    // them then.
    void changeEvent(QEvent* event) override;

private:
    void arrange();

    QImage texture_;
    QList<CoolBand*> bands_; // in the order they were added
    QList<QList<CoolBand*>> rows_;
};

} // namespace kalvoro
