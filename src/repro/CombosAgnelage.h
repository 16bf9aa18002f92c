#pragma once
// The drop-down lists of the lambing sheet and of its consultation sheet: a list filled from the
// entry sheets' lists in one step (a list of lots or of contacts may hold 32,767 items), and a text
// shown in a list without running its choice.
#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <string>
#include <vector>

#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "FichesTiers.h"
#include "ListeEnBloc.h"
#include "ListesEntree.h"
#include "NomsFenetres.h"
#include "TextesLots.h"

namespace korvel::repro {

// The items with their data; no item chosen and an empty text.
inline void remplirListeAgnelage(QComboBox* c, const std::vector<Element>& elements) {
  ui::TextesEnBloc textes;
  std::size_t octets = 0;
  for (const Element& e : elements) octets += e.texte.size();
  textes.reserver(elements.size(), octets);
  for (const Element& e : elements) textes.ajouter(e.texte, e.donnee);
  ui::remplirEnBloc(c, std::move(textes));
  const QSignalBlocker bloque(c);
  c->setEditText(QString());
}

// The same with the texts already kept end to end.
inline void remplirListeAgnelage(QComboBox* c, ui::TextesEnBloc textes) {
  ui::remplirEnBloc(c, std::move(textes));
  const QSignalBlocker bloque(c);
  c->setEditText(QString());
}

// The list of contacts, as listeTiers gives it, kept end to end: read straight from the files into
// the list's texts, without a string per item.
inline ui::TextesEnBloc textesTiers(const Compteur& c, bool avecReference) {
  ui::TextesEnBloc textes;
  const auto n = static_cast<std::size_t>(std::max(0, lireCompteur(c)));
  textes.reserver(n, n * 64);
  parcourirLibellesFichesTiers(c, avecReference, [&](std::string_view t, int numero) { textes.ajouter(t, numero); });
  return textes;
}

// The list's text := `texte`, its item chosen when it lists it.
inline void afficherTexteListe(QComboBox* c, const QString& texte) {
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(c->findText(texte));
  c->setEditText(texte);
}

// The lists both lambing sheets read from the files, in their lists Combo1(k): k 1 the breeds (the
// default one shown; `telQueStocke` as listeRaces), 3 the health contacts, 4 the categories, 5 the
// lots. The list whose editor `editeur` names (a "+" button opened it) is filled again, a list of
// contacts showing its first; false for another editor.
inline void remplirRacesAgnelage(QComboBox* c, bool telQueStocke) {
  const Races r = listeRaces(telQueStocke, raceParDefaut());
  remplirListeAgnelage(c, r.elements);
  if (r.parDefaut) afficherTexteListe(c, q(*r.parDefaut));
}

inline void remplirListesAgnelage(QComboBox* const* combo1) {
  remplirRacesAgnelage(combo1[1], false);
  remplirListeAgnelage(combo1[3], textesTiers(compteurs::TiersSanit, false));
  remplirListeAgnelage(combo1[4], listeReference(chemins::Categories, true));
  remplirListeAgnelage(combo1[5], ui::textesLots());
}

inline bool rechargerListeAgnelage(QComboBox* const* combo1, const QString& editeur, bool racesTelQueStockees) {
  if (editeur == QLatin1String(ui::noms::kPropAnimRaces)) {
    remplirRacesAgnelage(combo1[1], racesTelQueStockees);
  } else if (editeur == QLatin1String(ui::noms::kPropTiersSanit)) {
    remplirListeAgnelage(combo1[3], textesTiers(compteurs::TiersSanit, false));
    if (combo1[3]->count() > 0) afficherTexteListe(combo1[3], combo1[3]->itemText(0));
  } else if (editeur == QLatin1String(ui::noms::kPropAnimCateg)) {
    remplirListeAgnelage(combo1[4], listeReference(chemins::Categories, true));
  } else if (editeur == QLatin1String(ui::noms::kPropAnimLots)) {
    remplirListeAgnelage(combo1[5], ui::textesLots());
  } else {
    return false;
  }
  return true;
}

}  // namespace korvel::repro
