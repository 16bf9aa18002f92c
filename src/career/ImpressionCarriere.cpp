/*
 * Prints records as lines of text on a printer, keeping the vertical position by hand in y_. The
 * first call to imprimer opens the painter and measures the fonts, and later calls start a new
 * page in the same job. The caller ends with terminer; a job still active at destruction is
 * aborted.
 */
#include "ImpressionCarriere.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "Polices.h"

namespace korvel::carriere {

QString titreDossiers(const QString& dateDuJour) { return QStringLiteral("Registre Identification     - ") + dateDuJour; }

std::vector<LigneImprimee> enTeteDossier(const QString& ligneFerme, const QString& titre) {
  return {{QStringLiteral(" "), true}, {QStringLiteral("Trevane - Korvel "), false}, {QStringLiteral(" "), true},
          {ligneFerme, true},          {titre, true},                                  {QString(), true},
          {QString(), true}};
}

QFont policeDossier(double points) { return ui::policeFixe(points); }

// Takes ownership of the printer, which must not be null since it is used at once.
ImpressionDossiers::ImpressionDossiers(std::unique_ptr<QPrinter> imprimante) : imprimante_(std::move(imprimante)) {
  // Portrait, whatever the dialog or the printer chose.
  imprimante_->setPageOrientation(QPageLayout::Portrait);
  normal_ = policeDossier(8);
  gras_ = normal_;
  gras_.setBold(true);
}

ImpressionDossiers::~ImpressionDossiers() {
  if (p_ && p_->isActive()) annuler();
}

bool ImpressionDossiers::commencer() {
  p_ = std::make_unique<QPainter>();
  if (!p_->begin(imprimante_.get())) return false;
  // Lines follow each other at the line height of the type, from the top left corner of the page's
  // printable area.
  const QFontMetricsF m(normal_, imprimante_.get()), mg(gras_, imprimante_.get());
  // The larger of the two fonts' measures gives bold and normal lines the same spacing.
  hauteurLigne_ = std::max(m.lineSpacing(), mg.lineSpacing());
  ascendant_ = std::max(m.ascent(), mg.ascent());
  // Device pixels at the printer's resolution, the unit the font metrics above also use.
  hauteurPage_ = imprimante_->pageLayout().paintRectPixels(imprimante_->resolution()).height();
  y_ = 0;
  pageVide_ = true;
  return true;
}

bool ImpressionDossiers::nouvellePage() {
  if (!imprimante_->newPage()) return false;
  y_ = 0;
  pageVide_ = true;
  return true;
}

bool ImpressionDossiers::ligne(const QString& texte, bool gras) {
  // With a page height of 100 and lines of 30, lines start at 0, 30 and 60; a fourth would end at
  // 120, so it opens a new page. An empty page takes its line even if too tall, which avoids a
  // needless blank page.
  if (!pageVide_ && y_ + hauteurLigne_ > hauteurPage_ && !nouvellePage()) return false;
  if (!texte.isEmpty()) {
    p_->setFont(gras ? gras_ : normal_);
    // drawText places the baseline, hence the added ascent; without it the first line would be cut
    // off at the top.
    p_->drawText(QPointF(0, y_ + ascendant_), texte);
  }
  y_ += hauteurLigne_;
  pageVide_ = false;
  return true;
}

bool ImpressionDossiers::imprimer(const std::vector<LigneImprimee>& enTete, const QStringList& lignes) {
  if (!p_) {
    if (!commencer()) return false;
  } else if (!nouvellePage()) {
    return false;
  }
  for (const auto& l : enTete)
    if (!ligne(l.texte, l.gras)) return false;
  for (int i = 0; i < lignes.size(); ++i) {
    // Breaks by count, on top of the break by height in ligne. Header lines are not counted, and
    // the header is not repeated on following pages.
    if (i > 0 && i % kLignesParPageDossier == 0 && !nouvellePage()) return false;
    if (!ligne(lignes[i], true)) return false;
  }
  return true;
}

bool ImpressionDossiers::terminer() {
  // Nothing was begun, so there is nothing to close and this counts as success.
  if (!p_) return true;
  return p_->end();
}

void ImpressionDossiers::annuler() {
  // Aborting comes before end, which would otherwise complete the job.
  imprimante_->abort();
  if (p_ && p_->isActive()) p_->end();
}

}  // namespace korvel::carriere
