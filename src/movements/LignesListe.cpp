#include "LignesListe.h"

#include <algorithm>
#include <utility>

#include "ChampsBruts.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "TriGrille.h"

namespace korvel::mouvements {
namespace {


// The bytes a row keeps: the fields of lectureListe() in the identity, pedigree and exit records,
// one after the other.
const ui::PartLigne<EnrIdentite>& partIdentite() {
  static const ui::PartLigne<EnrIdentite> p(lectureListe().identite);
  return p;
}
const ui::PartLigne<EnrGenea>& partGenea() {
  static const ui::PartLigne<EnrGenea> p(lectureListe().genea, partIdentite().fin());
  return p;
}
const ui::PartLigne<EnrSortie>& partSortie() {
  static const ui::PartLigne<EnrSortie> p(lectureListe().sortie, partGenea().fin());
  return p;
}

Animal animalVierge() {
  return {EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()};
}

void ajouterLigne(ui::LignesEnregistrements& l, int n, const char* identite, const char* genea, const char* sortie) {
  char* ligne = l.ajouter(n);
  partIdentite().copier(identite, ligne);
  partGenea().copier(genea, ligne);
  partSortie().copier(sortie, ligne);
}

// The animal's fields of `lecture` decoded from its records' bytes.
struct Decodeur {
  explicit Decodeur(const LectureAnimaux& lecture)
      : identite(dispositionReduite<EnrIdentite>(lecture.identite)),
        genea(dispositionReduite<EnrGenea>(lecture.genea)),
        sortie(dispositionReduite<EnrSortie>(lecture.sortie)),
        avecGenea(!lecture.genea.empty()),
        avecSortie(!lecture.sortie.empty()) {}
  const Animal& operator()(const char* i, const char* g, const char* s) {
    identite.decoder(i, a.identite);
    if (avecGenea) genea.decoder(g, a.genea);
    if (avecSortie) sortie.decoder(s, a.sortie);
    return a;
  }
  const Disposition<EnrIdentite>& identite;
  const Disposition<EnrGenea>& genea;
  const Disposition<EnrSortie>& sortie;
  bool avecGenea, avecSortie;
  Animal a = animalVierge();
};

// The fields a sort key of the lists reads on a column: the register's, with the lists' own keys
// of columns 1, 2 and 15.
LectureAnimaux lectureCle(int colonne) {
  LectureAnimaux l = lectureColonne(colonne);
  for (std::string_view champ : {"CodePays", "NumNational", "Bande", "Sevre"})
    if (std::find(l.identite.begin(), l.identite.end(), champ) == l.identite.end()) l.identite.push_back(champ);
  return l;
}

}  // namespace

LectureAnimaux lectureRecherche(int colonne) {
  LectureAnimaux l = lectureColonne(colonne);
  for (std::string_view champ : {"CodePays", "NumNational", "Bande", "Ordre", "Sexe", "Destination", "Reserve1", "Lot",
                                 "Origine", "OrigineAchat"})
    if (std::find(l.identite.begin(), l.identite.end(), champ) == l.identite.end()) l.identite.push_back(champ);
  return l;
}

std::shared_ptr<ui::LignesEnregistrements> nouvellesLignesListe(const std::string& dateDuJour, FormatTravail travail,
                                                                std::shared_ptr<ui::LignesEnregistrements> recyclage) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnesListe;
  d->octets = partSortie().fin();
  d->numeros = 1;
  d->ecrire = [date = dateDuJour, travail, a = animalVierge(), l = LigneListe{}](
                  const char* octets, const int* numeros, std::string* cellules) mutable {
    partIdentite().decoder(octets, a.identite);
    partGenea().decoder(octets, a.genea);
    partSortie().decoder(octets, a.sortie);
    ecrireLigneListe(a, numeros[0], date, travail, l);
    for (int c = 0; c < kColonnesListe; ++c) cellules[c].swap(l[static_cast<std::size_t>(c)]);
  };
  if (recyclage && recyclage.use_count() == 1) {
    recyclage->recommencer(std::move(d));
    return recyclage;
  }
  return std::make_shared<ui::LignesEnregistrements>(std::move(d));
}

std::shared_ptr<ui::LignesEnregistrements> lignesListe(const LectureAnimaux& lecture,
                                                       const std::function<bool(const Animal&)>& garder,
                                                       const std::string& dateDuJour, FormatTravail travail,
                                                       std::shared_ptr<ui::LignesEnregistrements> recyclage) {
  auto lignes = nouvellesLignesListe(dateDuJour, travail, std::move(recyclage));
  const int dernier = dernierAnimal();
  lignes->reserver(static_cast<std::size_t>(std::max(0, std::min(dernier, kNumeroMax))));
  Decodeur decoder(lecture);
  parcourirAnimauxOctets(dernier, lectureListe(), [&](int n, const char* i, const char* g, const char* s) {
    if (garder(decoder(i, g, s))) ajouterLigne(*lignes, n, i, g, s);
  });
  return lignes;
}

std::shared_ptr<ui::LignesEnregistrements> lignesListeTriees(const std::vector<int>& numeros, int colonne,
                                                             bool croissant, const std::string& dateDuJour,
                                                             std::shared_ptr<ui::LignesEnregistrements> recyclage) {
  auto lignes = nouvellesLignesListe(dateDuJour, FormatTravail::QuatreChiffres, std::move(recyclage));
  // Each animal's key and row, read once from the files.
  std::vector<int> indice(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  std::vector<std::string> cles;
  cles.reserve(numeros.size());
  lignes->reserver(numeros.size());
  Decodeur decoder(lectureCle(colonne));
  const Champ<EnrIdentite>& numero = champ<EnrIdentite>("NumNational");
  parcourirAnimauxNumerosOctets(numeros, lectureListe(), [&](int n, const char* i, const char* g, const char* s) {
    if (estSupprime(texteStocke(i, numero))) return;
    auto k = cleListe(decoder(i, g, s), colonne, dateDuJour);
    if (!k) return;
    indice[static_cast<std::size_t>(n)] = lignes->lignesGardees();
    cles.push_back(std::move(*k));
    ajouterLigne(*lignes, n, i, g, s);
  });
  // The keys in the grid's order, as the sort takes the rows.
  std::vector<std::pair<std::string, int>> parLigne;
  parLigne.reserve(cles.size());
  for (int n : numeros) {
    const int i = n >= 1 && n <= kNumeroMax ? indice[static_cast<std::size_t>(n)] : -1;
    if (i >= 0) parLigne.emplace_back(cles[static_cast<std::size_t>(i)], i);
  }
  lignes->ordonner(ui::ordreDeTri(parLigne, croissant));
  return lignes;
}

}  // namespace korvel::mouvements
