#include "Graphique.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace korvel::ui {

struct Graphique::Prive {
  QChart* chart = nullptr;
  QChartView* vue = nullptr;
  QString titreX, titreY;
};

Graphique::Graphique(QWidget* parent) : QWidget(parent), d_(std::make_unique<Prive>()) {
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  d_->chart = new QChart;
  d_->chart->setAnimationOptions(QChart::NoAnimation);
  d_->chart->legend()->setVisible(true);
  d_->chart->legend()->setAlignment(Qt::AlignBottom);
  d_->chart->setMargins(QMargins(4, 4, 4, 4));
  d_->vue = new QChartView(d_->chart, this);
  d_->vue->setObjectName(QStringLiteral("VueGraphique"));
  d_->vue->setRenderHint(QPainter::Antialiasing);
  disposition->addWidget(d_->vue);
  effacer();
}

Graphique::~Graphique() = default;

void Graphique::setTitresAxes(const QString& horizontal, const QString& vertical) {
  d_->titreX = horizontal;
  d_->titreY = vertical;
  for (QAbstractAxis* a : d_->chart->axes(Qt::Horizontal)) a->setTitleText(horizontal);
  for (QAbstractAxis* a : d_->chart->axes(Qt::Vertical)) a->setTitleText(vertical);
}

void Graphique::effacer() { tracer({}, {}); }

void Graphique::tracer(const QStringList& etiquettes, const std::vector<SerieGraphique>& series) {
  QChart* c = d_->chart;
  c->removeAllSeries();
  for (QAbstractAxis* a : c->axes()) {
    c->removeAxis(a);
    delete a;
  }

  // The points' labels along the horizontal axis; two equal labels stay two points (the axis
  // refuses twice the same text, so the second is told apart by a blank that does not show).
  auto* x = new QBarCategoryAxis;
  QStringList categories;
  for (const QString& e : etiquettes) {
    QString t = e;
    while (categories.contains(t)) t += QLatin1Char(' ');
    categories << t;
  }
  x->append(categories);
  x->setTitleText(d_->titreX);
  auto* y = new QValueAxis;
  y->setTitleText(d_->titreY);
  y->setLabelFormat(QStringLiteral("%.0f"));
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);

  double bas = 0, haut = 0;
  for (const SerieGraphique& s : series) {
    auto* ligne = new QLineSeries;
    ligne->setName(s.legende);
    ligne->setPointsVisible(true);
    const std::size_t n = std::min<std::size_t>(s.valeurs.size(), static_cast<std::size_t>(etiquettes.size()));
    for (std::size_t p = 0; p < n; ++p) {
      const double v = std::isfinite(s.valeurs[p]) ? s.valeurs[p] : 0.0;
      ligne->append(static_cast<double>(p), v);
      bas = std::min(bas, v);
      haut = std::max(haut, v);
    }
    c->addSeries(ligne);
    ligne->attachAxis(x);
    ligne->attachAxis(y);
  }
  y->setRange(bas, haut > bas ? haut : bas + 1);
  y->applyNiceNumbers();
}

QStringList Graphique::etiquettes() const {
  QStringList e;
  for (QAbstractAxis* a : d_->chart->axes(Qt::Horizontal))
    if (auto* x = qobject_cast<QBarCategoryAxis*>(a))
      for (const QString& t : x->categories()) e << t.trimmed();
  return e;
}

std::vector<SerieGraphique> Graphique::series() const {
  std::vector<SerieGraphique> s;
  for (QAbstractSeries* a : d_->chart->series())
    if (auto* ligne = qobject_cast<QLineSeries*>(a)) {
      SerieGraphique g;
      g.legende = ligne->name();
      for (const QPointF& p : ligne->points()) g.valeurs.push_back(p.y());
      s.push_back(std::move(g));
    }
  return s;
}

QString Graphique::titreHorizontal() const {
  const auto axes = d_->chart->axes(Qt::Horizontal);
  return axes.isEmpty() ? d_->titreX : axes.front()->titleText();
}

QString Graphique::titreVertical() const {
  const auto axes = d_->chart->axes(Qt::Vertical);
  return axes.isEmpty() ? d_->titreY : axes.front()->titleText();
}

bool Graphique::legendeVisible() const { return d_->chart->legend()->isVisible(); }

}  // namespace korvel::ui
