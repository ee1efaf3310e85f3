// A frame window laid out by its design's table of control places in twips, sized once from that table as it opens.
#pragma once

#include <QLayout>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QScrollArea;

namespace editors {

inline constexpr int twips_per_pixel = 15;

// Where a design puts one control: left, top, width and height in twips of the window's client area.
struct PostoControllo {
    QString nome;  // the control's objectName
    QRect twips;
    Qt::Alignment allineamento = {};  // a caption's alignment in its box, where the design gives one
};

// A line the design draws to part its regions, from one end to the other in twips: across or down.
struct LineaDisegno {
    QString nome;
    QLine twips;
};

// A window's whole design: its client area and the place of every control it shows. A window that has one shows
// only the controls the table places; the rest of the frame's controls stay out of sight.
struct PostiControlli {
    QSize area;  // in twips
    std::vector<PostoControllo> posti;
    std::vector<LineaDisegno> linee;
    bool attivi() const { return !area.isEmpty(); }
};

// The layout of a window's body by places: each control stands at its place times the window's factor, grown only
// where its text needs more than its box (its left and top kept), and keeps that rectangle, shown or hidden.
class StratoAPosti : public QLayout {
public:
    explicit StratoAPosti(QWidget* genitore) : QLayout(genitore) {}
    ~StratoAPosti() override;

    void aggiungi(QWidget& w, const PostoControllo& posto);
    // The rectangles in pixels for the factor, boxes grown to their texts; the body's size follows.
    void imposta_fattore(double fattore);
    double fattore() const { return fattore_; }
    // The client area in pixels at the factor, and every control's rectangle inside it.
    QSize area_in_pixel() const { return area_; }
    void imposta_area(QSize twips) { area_twips_ = twips; }

    void addItem(QLayoutItem* voce) override;
    int count() const override { return static_cast<int>(voci_.size()); }
    QLayoutItem* itemAt(int indice) const override;
    QLayoutItem* takeAt(int indice) override;
    QSize sizeHint() const override { return area_; }
    QSize minimumSize() const override { return area_; }
    void setGeometry(const QRect& r) override;

private:
    struct Voce {
        QLayoutItem* voce;
        PostoControllo posto;
        QRect pixel;
    };
    std::vector<Voce> voci_;
    QSize area_twips_;
    QSize area_;
    double fattore_ = 1;
};

// A control of a small window placed by hand at its design's place in twips (left, top, width, height): a box or a
// button never smaller than its style draws it whole, a one-line caption at the top of its room and as wide as its
// text needs.
void metti_al_posto(QWidget& w, const QRect& twips);

// The frame's controls taken out of their layouts and put in `corpo` at the places of `posti`; those it does not
// name are never shown. The window loses its margins: the places count from its client area's corner.
void disponi_a_posti(QWidget& finestra, QWidget& corpo, const PostiControlli& posti);

// Once, as the window first shows: the factor that fits the client area, with the window's menu bar and its host's
// frame, into its room (never above 1, and no lower than the boxes grown to their texts allow without covering a
// neighbour they did not cover at full size), the controls placed by it and the window sized to hold them.
// False when the window is not laid out by places.
bool dimensiona_a_posti(QWidget& finestra, QScrollArea& area);

// The factor a window laid out by places took; 0 when it has none.
double fattore_posti(const QWidget& finestra);

}  // namespace editors
