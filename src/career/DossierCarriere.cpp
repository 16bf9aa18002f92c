/*
 * Turns an animal's records, already in memory, into the rows of its dossier, and gives the rows'
 * container its copying. Records first become plain strings: a fiche for the animal's own records,
 * margin-less lines or pieces for events, interventions and weighings. The assembly then puts the
 * two blanks before those lines, lets the shared writer order the sections, and returns a copy
 * that owns its text. The only state kept between calls is the tables pairing record members with
 * fiche members, filled at first use.
 */
#include "DossierCarriere.h"


#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <exception>

#ifdef __linux__
#include <sched.h>
#endif

#include "Animaux.h"
#include "ChampsBruts.h"
#include "Compteur.h"
#include "Dates.h"
#include "Fichiers.h"
#include "FichierEnregistrements.h"
#include "NumerosTextes.h"
#include "Octets.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

#include "EcritureDossier.h"

namespace korvel::carriere {

// --- The dossier's rows -----------------------------------------------------------------------------

void Dossier::agrandir() { lignes_.resize(std::max<std::size_t>(64, 2 * lignes_.size())); }

void Dossier::copier(const Dossier& o) {
  // Into the storage this dossier already has (a dossier copied again and again, as the last one
  // printed is, touches no fresh memory); every row is written again, so the text may move. Rows
  // of `o` that view this dossier's own text are copied out of it first.
  const char* debut = texte_.data();
  const char* fin = debut + texte_.size();
  // std::less gives an order even between pointers into unrelated blocks, which the plain
  // operators do not promise.
  if (std::any_of(o.begin(), o.end(), [&](const LigneDossier& l) {
        return !l.texte.empty() && std::less_equal<>{}(debut, l.texte.data()) && std::less<>{}(l.texte.data(), fin);
      })) {
    // `c` holds no text, so this test cannot succeed again inside the nested call, and the move
    // leaves its bytes where its rows view them.
    Dossier c;
    c.copier(o);
    *this = std::move(c);
    return;
  }
  std::size_t n = 0;
  for (const auto& l : o) n += l.texte.size();
  // Sized in full before any row is set: growing it later could move the bytes that earlier rows
  // view.
  texte_.resize(n);
  if (lignes_.size() < o.size()) lignes_.resize(o.size());
  std::size_t place = 0, i = 0;
  for (const auto& l : o) {
    // An empty row may have a null address, which memcpy must not be given even for zero bytes.
    if (!l.texte.empty()) std::memcpy(texte_.data() + place, l.texte.data(), l.texte.size());
    lignes_[i++] = {TexteLigne(std::string_view(texte_.data() + place, l.texte.size())), l.fond};
    place += l.texte.size();
  }
  n_ = o.size();
}

// --- Small formats ------------------------------------------------------------------------------

std::string texteNombreEnTete(std::string_view s) {
  // Reading stops at the first character that does not fit: "-0.50 kg" gives "-0.5", and "-0"
  // gives "0".
  Ecriture e;
  ajouterNombre(e, nombreEnTeteDe(s));
  return std::string(e.texte());
}

// Takes the text as it is and counts bytes: "2.5" has three, so one blank goes in front.
std::string quatrePlaces(std::string_view s) {
  std::string r(s);
  if (r.size() < 4) r.insert(0, 4 - r.size(), ' ');
  return r;
}

std::string deuxChiffresAuMoins(int v) {
  Ecriture e;
  ajouterDeuxChiffresAuMoins(e, v);
  return std::string(e.texte());
}

// --- What the dossier shows of each record --------------------------------------------------------

std::string FicheAnimal::identifiant() const { return rognee(numNational); }

void lireIdentite(FicheAnimal& f, const EnrIdentite& i) {
  static const auto textes = depuisEnregistrement<EnrIdentite>(kTextesIdentite);
  f.existe = !jamaisEcrit(i.NumNational);
  // The table finds each member by its field name, so a name listed there must exist in the
  // record's layout.
  for (const auto& t : textes) f.*t.fiche = texteEcrit(i.*t.enregistrement);
  for (const auto& [nom, membre] : kEntiersIdentite) f.*membre = i.*(EnrIdentite::disposition().champ(nom)->entier);
}

void lireGenea(FicheAnimal& f, const EnrGenea& g) {
  static const auto textes = depuisEnregistrement<EnrAscendant>(kTextesParent);
  for (int p = 0; p < 2; ++p)
    for (const auto& t : textes) f.parents[p].*t.fiche = texteEcrit(g.Ascendant[static_cast<std::size_t>(p)].*t.enregistrement);
  f.inscription = g.ReserveEntier1;
}

void lireSortie(FicheAnimal& f, const EnrSortie& s) {
  static const auto textes = depuisEnregistrement<EnrSortie>(kTextesSortie);
  for (const auto& t : textes) f.*t.fiche = texteEcrit(s.*t.enregistrement);
  // Must follow the loop, which has just filled dateSortie.
  f.sorti = datePresente(f.dateSortie);
}

// Each line is copied out as it comes, since the next one reuses the same room.
void lignesEvenement(const EnrRepro& r, bool avecAgneaux, std::vector<std::string>& lignes) {
  Ecriture e;
  ecrireEvenement(vue(r), avecAgneaux, {}, e, [&](std::string_view l) { lignes.emplace_back(l); });
}

void lignesIntervention(const EnrMedic& m, std::vector<std::string>& lignes) {
  Ecriture e;
  ecrireIntervention(vue(m), {}, e, [&](std::string_view l) { lignes.emplace_back(l); });
}

PeseeCarriere peseeCarriere(const EnrViande& v) {
  PeseeCarriere p;
  // ecrirePesee hands over exactly four pieces, empty ones included, in this order; `k` relies on
  // both.
  std::string* pieces[] = {&p.aptitude, &p.date, &p.mesures, &p.observation};
  int k = 0;
  Ecriture e;
  const DrapeauxPesee d = ecrirePesee(vue(v), {}, e, [&](std::string_view piece) { pieces[k++]->assign(piece); });
  p.ouvreSection = d.ouvreSection;
  p.listee = d.listee;
  return p;
}

// --- The dossier ----------------------------------------------------------------------------------

Dossier construireDossier(const FicheAnimal& a, const std::vector<std::string>& reproduction,
                          const std::vector<std::string>& sanitaire, const std::vector<PeseeCarriere>& pesees,
                          std::string_view dateDuJour) {
  // The rows of the lines given: two blanks first.
  std::deque<std::string> lignes;
  // An empty line stays empty, without margin, because ecrireDossier skips a row by that test. The
  // deque never moves its strings as it grows, so the views taken stay good.
  const auto ligne = [&](const std::string& l) -> std::string_view {
    return l.empty() ? std::string_view() : lignes.emplace_back(std::string(kMarge) + l);
  };
  std::vector<std::string_view> r, s;
  for (const auto& l : reproduction) r.push_back(lignes.emplace_back(std::string(kMarge) + l));
  for (const auto& l : sanitaire) s.push_back(lignes.emplace_back(std::string(kMarge) + l));
  std::vector<VuePesee> p;
  for (const auto& x : pesees)
    p.push_back({x.ouvreSection, x.listee, ligne(x.aptitude), texteEcrit(x.date), x.mesures, ligne(x.observation),
                 jourAge(texteEcrit(x.date))});
  DossierEnCours d;
  // Writing on the dossier's own slate lets each finished row be kept where it lies.
  Ecriture e(d.ardoise());
  ecrireDossier(vue(a), r, s, p, jourAge(texteEcrit(dateDuJour)), e, d);
  // The rows view `lignes` and the slate, which both end with this call.
  return d.finir();  // a copy: its texts its own
}

}  // namespace korvel::carriere
