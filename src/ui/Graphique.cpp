#include "Graphique.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace korvel::ui {

struct Graphique::Prive {
  QChart* chart = nullptr;
  QChartView* vue = nullptr;
  QBarCategoryAxis* x = nullptr;
  QValueAxis* y = nullptr;
  std::vector<QLineSeries*> lignes;
};

Graphique::Graphique(QWidget* parent) : QWidget(parent), d_(std::make_unique<Prive>()) {
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  d_->chart = new QChart;
  d_->chart->setAnimationOptions(QChart::NoAnimation);
  d_->chart->legend()->setVisible(true);
  d_->chart->legend()->setAlignment(Qt::AlignBottom);
  d_->chart->setMargins(QMargins(4, 4, 4, 4));
  // The axes stay from drawing to drawing: a new drawing changes their points and range only.
  d_->x = new QBarCategoryAxis;
  d_->y = new QValueAxis;
  d_->y->setLabelFormat(QStringLiteral("%.0f"));
  d_->chart->addAxis(d_->x, Qt::AlignBottom);
  d_->chart->addAxis(d_->y, Qt::AlignLeft);
  d_->vue = new QChartView(d_->chart, this);
  d_->vue->setObjectName(QStringLiteral("VueGraphique"));
  d_->vue->setRenderHint(QPainter::Antialiasing);
  disposition->addWidget(d_->vue);
  effacer();
}

Graphique::~Graphique() = default;

void Graphique::setTitresAxes(const QString& horizontal, const QString& vertical) {
  d_->x->setTitleText(horizontal);
  d_->y->setTitleText(vertical);
}

void Graphique::effacer() { tracer({}, {}); }

void Graphique::tracer(const QStringList& etiquettes, const std::vector<SerieGraphique>& series) {
  QChart* c = d_->chart;
  // The points' labels along the horizontal axis; two equal labels stay two points (the axis
  // refuses twice the same text, so the second is told apart by a blank that does not show).
  QStringList categories;
  for (const QString& e : etiquettes) {
    QString t = e;
    while (categories.contains(t)) t += QLatin1Char(' ');
    categories << t;
  }
  if (d_->x->categories() != categories) d_->x->setCategories(categories);

  // The series: those of the last drawing take the new values, the others come or go.
  while (d_->lignes.size() > series.size()) {
    QLineSeries* l = d_->lignes.back();
    d_->lignes.pop_back();
    c->removeSeries(l);
    delete l;
  }
  double bas = 0, haut = 0;
  for (std::size_t k = 0; k < series.size(); ++k) {
    const SerieGraphique& s = series[k];
    if (k == d_->lignes.size()) {
      auto* l = new QLineSeries;
      l->setPointsVisible(true);
      c->addSeries(l);
      l->attachAxis(d_->x);
      l->attachAxis(d_->y);
      d_->lignes.push_back(l);
    }
    QLineSeries* ligne = d_->lignes[k];
    if (ligne->name() != s.legende) ligne->setName(s.legende);
    QList<QPointF> points;
    const std::size_t n = std::min<std::size_t>(s.valeurs.size(), static_cast<std::size_t>(etiquettes.size()));
    points.reserve(static_cast<qsizetype>(n));
    for (std::size_t p = 0; p < n; ++p) {
      const double v = std::isfinite(s.valeurs[p]) ? s.valeurs[p] : 0.0;
      points.append(QPointF(static_cast<double>(p), v));
      bas = std::min(bas, v);
      haut = std::max(haut, v);
    }
    ligne->replace(points);
  }
  d_->y->setRange(bas, haut > bas ? haut : bas + 1);
  d_->y->applyNiceNumbers();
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
  return axes.isEmpty() ? QString() : axes.front()->titleText();
}

QString Graphique::titreVertical() const {
  const auto axes = d_->chart->axes(Qt::Vertical);
  return axes.isEmpty() ? QString() : axes.front()->titleText();
}

bool Graphique::legendeVisible() const { return d_->chart->legend()->isVisible(); }

}  // namespace korvel::ui
