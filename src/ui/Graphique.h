#pragma once
// The line charts of the windows (the growth of an animal against the reference type, the
// lactation curves, the weighings of a career): named series over labelled points, with the
// titles of the two axes and a legend, drawn with Qt Charts. A window gives the points and the
// values; what the chart shows can be read back from it. The chart's own classes stay inside this
// widget, so that only the libraries that draw charts depend on them.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

namespace korvel::ui {

struct SerieGraphique {
  QString legende;
  std::vector<double> valeurs;  // one per point, in the points' order
  bool operator==(const SerieGraphique&) const = default;
};

class Graphique : public QWidget {
  Q_OBJECT
 public:
  explicit Graphique(QWidget* parent = nullptr);
  ~Graphique() override;

  // The titles of the horizontal and vertical axes, kept from drawing to drawing.
  void setTitresAxes(const QString& horizontal, const QString& vertical);

  // Draws the series as lines over the points labelled `etiquettes`, in this order, in place of
  // the previous drawing; the vertical axis runs from 0 (or the lowest value below it) to a round
  // value above the highest. A series with fewer values than points stops early.
  void tracer(const QStringList& etiquettes, const std::vector<SerieGraphique>& series);
  // Nothing drawn: no point, no series (the axes' titles stay).
  void effacer();

  // What the chart shows, read back from it: the points' labels, the series with their legends and
  // values, the axes' titles.
  QStringList etiquettes() const;
  std::vector<SerieGraphique> series() const;
  QString titreHorizontal() const;
  QString titreVertical() const;
  // The legend is shown.
  bool legendeVisible() const;

 private:
  struct Prive;
  std::unique_ptr<Prive> d_;
};

}  // namespace korvel::ui
