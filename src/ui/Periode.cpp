#include "Periode.h"

#include <QPointer>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Messages.h"

namespace korvel::ui {

struct Periode::Etat {
  QPointer<BoiteMasquee> debut;
  QPointer<BoiteMasquee> fin;
  QString titre;
  QString cleDebut = QStringLiteral("________");
  QString cleFin = QStringLiteral("________");
};

QString clePeriode(const QString& texte) { return texte.mid(6, 4) + texte.mid(3, 2) + texte.mid(0, 2); }

Periode::Periode(BoiteMasquee* debut, BoiteMasquee* fin, const QString& titre) : etat_(std::make_shared<Etat>()) {
  etat_->debut = debut;
  etat_->fin = fin;
  etat_->titre = titre;
  for (BoiteMasquee* b : {debut, fin}) {
    // The date tests are installed first, so the period check follows them on leaving.
    ReglesChamp* r = installerChampDate(b);
    std::weak_ptr<Etat> faible = etat_;
    QPointer<BoiteMasquee> boite = b;
    r->surSortie([faible, boite] {
      if (const auto e = faible.lock(); e && boite) comparer(*e, boite);
    });
  }
}

BoiteMasquee* Periode::debut() const { return etat_->debut; }
BoiteMasquee* Periode::fin() const { return etat_->fin; }
const QString& Periode::cleDebut() const { return etat_->cleDebut; }
const QString& Periode::cleFin() const { return etat_->cleFin; }

bool Periode::comparer(Etat& e, BoiteMasquee* aVider) {
  if (!e.debut || !e.fin) return true;
  e.cleDebut = clePeriode(e.debut->texte());
  e.cleFin = clePeriode(e.fin->texte());
  if (e.cleDebut <= e.cleFin) return true;
  messages().afficher(aVider ? aVider->window() : nullptr, {kDatesNonConcordantes, e.titre, Icone::Critique, false});
  if (aVider) aVider->vider();
  return false;
}

bool Periode::ControlerPeriode(BoiteMasquee* quittee) {
  ControlerDate(quittee);
  return comparer(*etat_, quittee);
}

bool Periode::ValiderPeriode(const std::function<void()>& recharger) {
  Etat& e = *etat_;
  if (!e.debut || !e.fin) return false;
  if (lireNombre(e.fin->texte()) == 0) {
    bip();
    return false;
  }
  if (!comparer(e, e.debut)) return false;
  if (recharger) recharger();
  return true;
}

}  // namespace korvel::ui
