#include "LignesTableau.h"

#include <algorithm>
#include <limits>

#include "Codec.h"
#include "Dates.h"
#include "Octets.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// The width from which a stored field is a long text kept compact (DescriptionLignes::textesLongs):
// a shorter one holds few blanks for the reference (six bytes) that would stand for them.
constexpr int kTexteLong = 20;

}  // namespace

void ecrireCellule(const PlaceCellule& p, const char* octets, int n, std::string& cellule) {
  if (p.position < 0) {
    if (p.tri.cle == Tri::Numero)
      cellule = std::to_string(n);
    else
      cellule.clear();
    return;
  }
  const char* o = octets + p.position;
  if (p.texte) {
    cellule = p.texte(o, p.largeur);
    return;
  }
  if (p.entier) {
    cellule = std::to_string(entier16(o));
    return;
  }
  const std::string_view t = rognee(std::string_view(o, static_cast<std::size_t>(p.largeur)));
  if (p.date && dateAffichee(t).empty()) {
    cellule.clear();
    return;
  }
  bool haut = false;
  for (const char x : t) haut |= static_cast<unsigned char>(x) >= 0x80;
  if (haut)
    depuisCp1252Dans(t, cellule);
  else
    cellule.assign(t.data(), t.size());
}

qreal mesurerCellule(const PlaceCellule& p, const char* octets, int n, const MesureTextes& m, qreal auMoins) {
  if (p.position < 0) return p.tri.cle == Tri::Numero ? largeurNombre(n, m) : 0;
  const char* o = octets + p.position;
  if (p.texte) return largeurTexte(p.texte(o, p.largeur), m);
  if (p.entier) return largeurNombre(entier16(o), m);
  return p.date ? largeurDateStockee(o, p.largeur, m, auMoins) : largeurTexteStocke(o, p.largeur, m, auMoins);
}

std::shared_ptr<const DescriptionLignes> descriptionDesPlaces(std::vector<PlaceCellule> places, int octets) {
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = static_cast<int>(places.size());
  d->octets = octets;
  d->numeros = 1;
  // Each column's measure made once: a stored text, a date or an Integer read in place, a field of
  // a rule of its own as mesurerCellule measures it.
  auto plan = std::make_shared<PlanMesure>();
  for (const PlaceCellule& p : places) {
    PlanMesure::Colonne c;
    c.position = p.position;
    c.largeur = p.largeur;
    if (p.position < 0)
      c.genre = p.tri.cle == Tri::Numero ? PlanMesure::Genre::Numero : PlanMesure::Genre::Vide;
    else if (p.texte)
      c.genre = PlanMesure::Genre::Regle;
    else if (p.entier)
      c.genre = PlanMesure::Genre::Entier;
    else if (p.largeur <= 0)
      c.genre = PlanMesure::Genre::Vide;
    else
      c.genre = p.date ? PlanMesure::Genre::Date : PlanMesure::Genre::Texte;
    if (c.genre == PlanMesure::Genre::Regle) {
      c.regle = [p](const char* o, int n, const MesureTextes& m, qreal auMoins) {
        return mesurerCellule(p, o, n, m, auMoins);
      };
      c.textes = p.textes;
    }
    plan->colonnes.push_back(std::move(c));
  }
  // The long stored fields the cells show, kept without the blanks that pad them (a row of a
  // register of 32,767 records is mostly those blanks).
  for (const PlaceCellule& p : places)
    if (p.position >= 0 && !p.entier && p.largeur >= kTexteLong) d->textesLongs.push_back({p.position, p.largeur});
  std::sort(d->textesLongs.begin(), d->textesLongs.end(),
            [](const auto& a, const auto& b) { return a.position < b.position; });
  d->textesLongs.erase(std::unique(d->textesLongs.begin(), d->textesLongs.end(),
                                   [](const auto& a, const auto& b) { return a.position == b.position; }),
                       d->textesLongs.end());
  auto p = std::make_shared<const std::vector<PlaceCellule>>(std::move(places));
  d->ecrire = [p](const char* o, const int* numeros, std::string* cellules) {
    for (std::size_t c = 0; c < p->size(); ++c) ecrireCellule((*p)[c], o, numeros[0], cellules[c]);
  };
  d->mesurer = [plan](const char* o, const int* numeros, const MesureTextes& m, const qreal* plusLarges,
                      qreal* largeurs) { mesurerSelonPlan(*plan, o, numeros, m, plusLarges, largeurs); };
  d->plan = std::move(plan);
  return d;
}

}  // namespace korvel::ui
