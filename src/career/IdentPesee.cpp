/*
 * Ties the common weighing sheet to a single litter, held in portee_. Loading takes the waiting
 * litter, lireSujet turns it into the values the sheet shows, and EnregistrerPesee builds a
 * weighing from the typed entry, stores it and refills the sheet. portee_ may be empty: the sheet
 * then still fills, but saving is refused.
 */
#include "IdentPesee.h"

#include "Conversions.h"
#include "Partage.h"
#include "Pesees.h"
#include "ReglesPeseePortee.h"
#include "Texte.h"

namespace korvel::carriere {
namespace {

// Ranks are compared as rangPortee reads them, not as typed. The lot plays no part, so a litter
// differing only there counts as the one already open.
bool memePortee(const ui::PorteePesee& a, const ui::PorteePesee& b) {
  return rogner(a.brebis) == rogner(b.brebis) && rangPortee(a) == rangPortee(b);
}

}  // namespace

Ident_Pesee::Ident_Pesee(QWidget* parent)
    : ui::FeuillePesee(ui::kPeseePortee, ui::VariantePesee{{3255, 3255, 1335, 5055}, false, false, true, false},
                               parent) {}

void Ident_Pesee::chargement() {
  // Taken before the base class loads, so that a lireSujet call made during that load finds the
  // litter.
  portee_ = ui::prendrePorteeAPeser();
  ui::FeuillePesee::chargement();
}

void Ident_Pesee::peserPortee(const ui::PorteePesee& portee) {
  if (portee_ && memePortee(*portee_, portee)) return;
  portee_ = portee;
  RemplirFichePesee();
}

ui::SujetPesee Ident_Pesee::lireSujet() {
  ui::SujetPesee s;
  // Without a litter the boxes start from 1, as for an empty litter, and nothing is listed.
  const ui::PorteePesee p = portee_.value_or(ui::PorteePesee{});
  const DepartPortee nombre = nombrePortee(p);
  const DepartPortee age = agePortee(p, partage::DateDuJour.toStdString());
  const DepartPortee naissance = poidsNaissancePortee(p);
  s.nombre = nombre.texte;
  s.nbAnimaux = static_cast<long long>(nombre.valeur);
  s.age = age.texte;
  s.ageJours = static_cast<long long>(age.valeur);
  s.poidsNaissance = naissance.texte;
  s.poidsNaissanceValeur = static_cast<float>(naissance.valeur);
  s.titres = {p.lot, p.brebis, p.rang, std::string()};
  const auto rang = rangPortee(p);
  // Listing needs both a litter and a readable rank; bande falls back to 0 only when the rank is
  // unreadable, and lister is then false.
  s.lister = portee_.has_value() && rang.has_value();
  s.identification = rogner(p.brebis);
  s.bande = rang.value_or(0);
  return s;
}

LignePesee Ident_Pesee::ligne(int n, const EnrViande& v) const { return lignePortee(n, v); }

SeriesCroissance Ident_Pesee::series(const std::vector<PointReference>& points,
                                                 const std::vector<PeseeListee>& pesees) const {
  return seriesPortee(points, pesees);
}

void Ident_Pesee::EnregistrerPesee() {
  if (saisieVientDEtreRefusee()) return;
  if (!portee_) {
    refuser("Aucune portée à peser : ouvrez cette fiche par « Pesées de la portée » sur la consultation d'un "
            "agnelage. Rien n'a été enregistré.");
    return;
  }
  EnrViande pesee;
  // This step only fills pesee; nothing is stored before ajouterPesees.
  if (Resultat r = peseePortee(*portee_, saisie(), pesee); !r) {
    refuser(r.message);
    return;
  }
  int numero = 0;
  if (Resultat r = ajouterPesees({pesee}, numero); !r) {
    refuser(r.message);
    return;
  }
  // Reached only after the weighing is stored, so a refusal leaves without refilling the sheet.
  RemplirFichePesee();
}

}  // namespace korvel::carriere
