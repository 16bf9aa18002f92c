#include "GrilleFemelles.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "CellulesGrille.h"
#include "ChampsBruts.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "EnsembleRecherche.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "ListeTriee.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"
#include "TriGrille.h"

namespace korvel::ui {

// --- Rows kept as bytes -----------------------------------------------------------------------------

const PartLigne<EnrIdentite>& partIdentiteFemelle() {
  static const PartLigne<EnrIdentite> p({"NumNational", "Bande", "Ordre", "Race", "DateNaissance", "Categorie", "Lot"});
  return p;
}

namespace {

const std::vector<std::string_view>& champsEvenementFemelle() {
  static const std::vector<std::string_view> c = {"RangAgnelage", "DateEvenement", "Evenement", "Observation",
                                                  "NumMedic",     "NumOrdo",       "DateVoir",  "DateTerme"};
  return c;
}

}  // namespace

const PartLigne<EnrRepro>& partEvenementFemelle() {
  static const PartLigne<EnrRepro> p(champsEvenementFemelle(), partIdentiteFemelle().fin());
  return p;
}

const PartLigne<EnrRepro>& partEvenementFemelleSeule() {
  static const PartLigne<EnrRepro> p(champsEvenementFemelle());
  return p;
}

namespace {

// The row rule of the rows of females (a named type, so a sort knows rows of females by their rule).
struct EcritureFemelle {
  std::string date;
  bool datesListe = false;
  EnrIdentite f{};
  EnrRepro e{};
  void operator()(const char* octets, const int* numeros, std::string* l) {
    partIdentiteFemelle().decoder(octets, f);
    if (numeros[1] == 0) {
      ecrireLigneFemelle(f, numeros[0], nullptr, date, l);
      return;
    }
    partEvenementFemelle().decoder(octets, e);
    ecrireLigneFemelle(f, numeros[0], &e, date, l);
    if (!datesListe) return;
    l[1] = std::to_string(numeros[1]);
    rognerDans(e.DateVoir, l[14]);
    rognerDans(e.DateTerme, l[15]);
  }
};

}  // namespace

std::shared_ptr<const DescriptionLignes> descriptionFemelles(const std::string& dateDuJour, bool datesListe) {
  auto d = std::make_shared<DescriptionLignes>();
  d->colonnes = kColonnesFemelles;
  d->octets = partEvenementFemelle().fin();
  d->numeros = 2;  // the female, the event she shows (0: none)
  d->ecrire = EcritureFemelle{dateDuJour, datesListe};
  // The widths of those texts straight from the bytes.
  d->mesurer = [date = dateDuJour, datesListe, tampon = std::string()](
                   const char* octets, const int* numeros, const MesureTextes& m, const qreal* plusLarges,
                   qreal* l) mutable {
    struct Texte {
      int colonne;
      std::pair<int, int> place;
    };
    static const std::vector<Texte> identite = {{2, partIdentiteFemelle().place("NumNational")},
                                                {4, partIdentiteFemelle().place("Ordre")},
                                                {5, partIdentiteFemelle().place("Lot")},
                                                {6, partIdentiteFemelle().place("Categorie")},
                                                {16, partIdentiteFemelle().place("Race")}};
    static const std::vector<Texte> evenement = {{9, partEvenementFemelle().place("DateEvenement")},
                                                 {10, partEvenementFemelle().place("Evenement")},
                                                 {11, partEvenementFemelle().place("Observation")}};
    static const std::vector<Texte> dates = {{14, partEvenementFemelle().place("DateVoir")},
                                             {15, partEvenementFemelle().place("DateTerme")}};
    static const std::pair<int, int> bande = partIdentiteFemelle().place("Bande"),
                                     naissance = partIdentiteFemelle().place("DateNaissance"),
                                     rang = partEvenementFemelle().place("RangAgnelage"),
                                     medic = partEvenementFemelle().place("NumMedic"),
                                     ordo = partEvenementFemelle().place("NumOrdo");
    // A column no text can be wider in (a width carried over from rows measured before) is skipped.
    const auto ouverte = [&](int c) { return plusLarges[c] != std::numeric_limits<qreal>::infinity(); };
    if (ouverte(0)) l[0] = largeurNombre(numeros[0], m);
    for (const Texte& t : identite)
      l[t.colonne] = largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
    // The band as "%02d" writes it: a single digit after a nought.
    if (ouverte(3)) {
      const int b = entier16(octets + bande.first);
      l[3] = b >= 0 && b <= 9 ? m.table['0'] + m.table[static_cast<unsigned char>('0' + b)] : largeurNombre(b, m);
    }
    if (ouverte(7))
      l[7] = largeurTexte(ageAnimal(texteGarde(octets + naissance.first, naissance.second, tampon), date), m);
    if (numeros[1] == 0) return;
    for (const Texte& t : evenement)
      l[t.colonne] = largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
    if (ouverte(8)) l[8] = largeurNombre(entier16(octets + rang.first), m);
    if (ouverte(12)) l[12] = largeurTexte(entier16(octets + medic.first) > 0 ? "Oui" : "Non", m);
    if (ouverte(13)) l[13] = largeurTexte(entier16(octets + ordo.first) > 0 ? "Oui" : "Non", m);
    if (!datesListe) return;
    if (ouverte(1)) l[1] = largeurNombre(numeros[1], m);
    for (const Texte& t : dates)
      l[t.colonne] = largeurTexteStocke(octets + t.place.first, t.place.second, m, plusLarges[t.colonne]);
  };
  return d;
}

void reprendreLargeursFemelles(LignesEnregistrements& lignes, const SourceLignes* avant) {
  const auto* a = dynamic_cast<const LignesEnregistrements*>(avant);
  if (!a || a == &lignes) return;
  const auto* regle = lignes.description().ecrire.target<EcritureFemelle>();
  const auto* regleAvant = a->description().ecrire.target<EcritureFemelle>();
  if (!regle || !regleAvant || regle->date != regleAvant->date) return;
  // The two rules differ only on the columns the pick lists fill besides.
  lignes.reprendreLargeurs(*a, regle->datesListe == regleAvant->datesListe ? std::vector<int>{} : std::vector<int>{1, 14, 15});
}

namespace {

// The row of each female of `lignes` (by her record number, -1: none) gets the number and the bytes
// of her last event: the record of Repro.fic of the highest number whose NumAnimal is hers and which
// is not deleted, found in one pass.
void completerDerniersEvenements(LignesEnregistrements& lignes, const std::vector<int>& rangees) {
  // The female and the deletion mark read straight from the record's bytes.
  static const Champ<EnrRepro>& numAnimal = champ<EnrRepro>("NumAnimal");
  static const Champ<EnrRepro>& numNational = champ<EnrRepro>("NumNational");
  // Walking the file from its last record down, the first record met of a female is hers; the walk
  // ends once every female has hers.
  std::vector<char> trouvee(static_cast<std::size_t>(lignes.lignesGardees()), 0);
  std::size_t manquantes = trouvee.size();
  if (manquantes == 0) return;
  FichierEnregistrements<EnrRepro>(std::string(compteurs::Repro.fichier))
      .parcourirOctetsDepuisLaFin(nombreLisible(compteurs::Repro), [&](int n, const char* slot) {
        const int animal = entierBrut(slot, numAnimal);
        if (animal < 1) return true;
        const int r = rangees[static_cast<std::size_t>(animal)];
        if (r < 0 || trouvee[static_cast<std::size_t>(r)] || estSupprime(texteBrut(slot, numNational))) return true;
        trouvee[static_cast<std::size_t>(r)] = 1;
        lignes.numerosGardes(r)[1] = n;
        partEvenementFemelle().copier(slot, lignes.octetsGardes(r));
        return --manquantes > 0;
      });
}

}  // namespace

std::shared_ptr<LignesEnregistrements> lignesFemellesGardees(const std::vector<int>& numeros, const std::string& dateDuJour) {
  auto lignes = std::make_shared<LignesEnregistrements>(descriptionFemelles(dateDuJour, false));
  // Each female read once, however often she is named.
  std::vector<int> rangees = ajouterAnimauxNommes(*lignes, numeros, [&](int n, const char* slot) {
    partIdentiteFemelle().copier(slot, lignes->ajouter({n, 0}));
  });
  completerDerniersEvenements(*lignes, rangees);
  ordonnerSelonNumeros(*lignes, numeros, rangees);
  return lignes;
}

std::shared_ptr<LignesEnregistrements> lignesFemellesTenues(const FemellesTenues& tenues, const std::vector<int>& numeros,
                                                            const std::string& dateDuJour) {
  if (!tenues.lignes || tenues.date != dateDuJour) return nullptr;
  const LignesEnregistrements& l = *tenues.lignes;
  const auto* regle = l.description().ecrire.target<EcritureFemelle>();
  if (!regle || regle->date != dateDuJour || l.description().octets != partEvenementFemelle().fin() ||
      l.description().numeros != 2)
    return nullptr;
  if (!tenues.lectures.inchangees()) return nullptr;
  // The row held of each female (-1: none), marked once taken.
  std::vector<int> rangee(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  for (int i = 0; i < l.lignes(); ++i) {
    const int n = l.numero(i);
    if (n >= 1 && n <= kNumeroMax) rangee[static_cast<std::size_t>(n)] = l.rangeeDeLigne(i);
  }
  for (int n : numeros) {
    if (n < 1 || n > kNumeroMax || rangee[static_cast<std::size_t>(n)] < 0) return nullptr;
    rangee[static_cast<std::size_t>(n)] = -2 - rangee[static_cast<std::size_t>(n)];
  }
  auto lignes = std::make_shared<LignesEnregistrements>(descriptionFemelles(dateDuJour, false));
  const auto o = static_cast<std::size_t>(partEvenementFemelle().fin());
  for (int n : numeros) {
    const int r = -2 - rangee[static_cast<std::size_t>(n)];
    std::memcpy(lignes->ajouterEntiere({l.numeroDeRangee(r, 0), l.numeroDeRangee(r, 1)}), l.octetsDeRangee(r), o);
  }
  return lignes;
}

namespace {

// The record numbers of the females a grid lists, taken from its kept rows when it shows them
// untouched, else asked of the grid row by row.
std::vector<int> femellesDeGrille(const Grille& grille) {
  std::vector<int> n;
  if (const auto* l = dynamic_cast<const LignesEnregistrements*>(grille.modele().source())) {
    n = l->numerosAffiches();
  } else {
    for (int r = 1; r < grille.lignes(); ++r) n.push_back(grille.numero(r));
  }
  n.erase(std::remove_if(n.begin(), n.end(), [](int k) { return k < 1 || k > kNumeroMax; }), n.end());
  return n;
}

}  // namespace

ValeursRechercheFemelles valeursFemelles(const PanneauxRecherche& p) {
  ValeursRechercheFemelles v;
  if (p.numero()) v.numero = p.numero()->text().toStdString();
  if (p.nombre()) v.bande = p.nombre()->text().toStdString();
  if (p.texte()) v.ordre = p.texte()->text().toStdString();
  if (p.grilleLots()) v.lot = p.lotChoisi().toStdString();
  for (const QString& c : p.lignesChoisies()) v.categories.push_back(c.toStdString());
  if (p.debut()) v.du = p.debut()->texte().toStdString();
  if (p.fin()) v.au = p.fin()->texte().toStdString();
  return v;
}

void viderAvantRemplissage(Grille& grille) {
  SansRedessin bloc(grille);
  grille.remplir(std::vector<QString>{});
  grille.vider();
}

void disposerGrilleFemelles(Grille& grille, bool ordreTitre) {
  SansRedessin bloc(grille);
  if (grille.colonnes() != kColonnesFemelles) grille.setColonnes(kColonnesFemelles);
  const auto& t = titresFemelles();
  const auto& l = largeursFemelles();
  for (int c = 0; c < kColonnesFemelles; ++c) {
    grille.setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    grille.setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    grille.setLargeurColonne(c, l[static_cast<std::size_t>(c)]);
    grille.setTexte(0, c, c == 4 && !ordreTitre ? QString() : QString::fromUtf8(t[static_cast<std::size_t>(c)]));
  }
}

void afficherFemelles(Grille& grille, const std::vector<LigneFemelle>& lignes, int premiereOmbree) {
  // Repeated values (band, lot, category, age, dates, event names, "Oui"/"Non", breed) share
  // their text.
  std::vector<bool> partagees(kColonnesFemelles, true);
  partagees[0] = partagees[1] = partagees[2] = partagees[11] = false;
  CellulesGrille cellules(kColonnesFemelles, std::move(partagees));
  cellules.reserver(lignes.size());
  for (const LigneFemelle& l : lignes) cellules.ajouter(l);
  SansRedessin bloc(grille);
  grille.remplir(cellules.prendre());
  if (lignes.empty()) grille.setLignes(2);
  grille.ombrerAlternance(premiereOmbree);
  grille.setLigne(1);
  grille.setColonne(1);
}

void afficherFemelles(Grille& grille, std::shared_ptr<const LignesEnregistrements> lignes, int premiereOmbree) {
  const bool vide = lignes->lignes() == 0;
  SansRedessin bloc(grille);
  grille.remplir(std::move(lignes));
  if (vide) grille.setLignes(2);
  grille.ombrerAlternance(premiereOmbree);
  grille.setLigne(1);
  grille.setColonne(1);
}

void TrierFemelles(Grille& grille, int colonne, bool croissant, const QString& dateDuJour) {
  // The key of each row holding a female, from the cell as shown.
  std::vector<std::pair<std::string, int>> cles;
  if (const auto* l = dynamic_cast<const LignesEnregistrements*>(grille.modele().source());
      l && l->description().colonnes == kColonnesFemelles && colonne >= 0 && colonne < kColonnesFemelles) {
    cles.reserve(static_cast<std::size_t>(l->lignes()));
    // A column showing one stored text of the row's bytes: its key straight from those bytes, as
    // the rule writes the cell (the field trimmed; an event's field empty without an event).
    std::pair<int, int> place{-1, 0};
    bool champEvenement = false;
    if (l->description().ecrire.target<EcritureFemelle>()) {
      static const std::map<int, std::pair<int, int>> identite = {
          {2, partIdentiteFemelle().place("NumNational")}, {4, partIdentiteFemelle().place("Ordre")},
          {5, partIdentiteFemelle().place("Lot")},         {6, partIdentiteFemelle().place("Categorie")},
          {16, partIdentiteFemelle().place("Race")}};
      static const std::map<int, std::pair<int, int>> evenement = {
          {9, partEvenementFemelle().place("DateEvenement")},
          {10, partEvenementFemelle().place("Evenement")},
          {11, partEvenementFemelle().place("Observation")}};
      if (auto it = identite.find(colonne); it != identite.end()) place = it->second;
      if (auto it = evenement.find(colonne); it != evenement.end()) place = it->second, champEvenement = true;
    }
    std::string tampon, cellule;
    for (int i = 0; i < l->lignes(); ++i) {
      const int n = l->numero(i);
      if (n < 1 || n > kNumeroMax) continue;
      if (place.first < 0) {
        cles.emplace_back(cleTriFemelle(colonne, l->textesLigne(i)[static_cast<std::size_t>(colonne)]), n);
        continue;
      }
      cellule.clear();
      if (!champEvenement || l->numero(i, 1) != 0)
        rognerDans(texteGarde(l->octets(i) + place.first, place.second, tampon), cellule);
      cles.emplace_back(cleTriFemelle(colonne, cellule), n);
    }
  } else {
    for (int r = 1; r < grille.lignes(); ++r) {
      const int n = grille.numero(r);
      if (n < 1 || n > kNumeroMax) continue;
      cles.emplace_back(cleTriFemelle(colonne, grille.texte(r, colonne).toStdString()), n);
    }
  }
  if (cles.empty()) return;
  const auto lignes = lignesFemellesGardees(ordreDeTri(cles, croissant), dateDuJour.toStdString());
  SansRedessin bloc(grille);
  viderAvantRemplissage(grille);
  disposerGrilleFemelles(grille, true);
  afficherFemelles(grille, lignes);
}

int RemplirEtatFemelles(Grille& grille, EnsembleRecherche& ensemble, const CriteresFemelles& criteres, int colonne,
                        const ValeursRechercheFemelles& valeurs, const QString& dateDuJour, QWidget* parent,
                        CandidatsFemelles source, FemellesTenues* tenues) {
  // The females listed, or the set of the last search when the grid lists none.
  std::vector<int> candidats;
  if (source == CandidatsFemelles::GrilleSinonEnsemble) candidats = femellesDeGrille(grille);
  if (candidats.empty()) candidats = ensemble.numeros();
  else ensemble.remplacer(candidats);

  const auto it = criteres.find(colonne);
  const CritereFemelle critere = it == criteres.end() ? CritereFemelle::Aucun : it->second;
  // The candidates' rows read once (identity and last event), then those that match kept.
  std::shared_ptr<LignesEnregistrements> lignes;
  std::vector<int> trouvees;
  FemellesTenues marques;
  if (critere != CritereFemelle::Aucun) {
    const std::string date = dateDuJour.toStdString();
    if (tenues) lignes = lignesFemellesTenues(*tenues, candidats, date);
    if (lignes) {
      marques = *tenues;
    } else {
      marques.date = date;
      lignes = enNotant(marques.lectures, [&] { return lignesFemellesGardees(candidats, date); });
    }
    reprendreLargeursFemelles(*lignes, grille.modele().source());
    EnrIdentite f{};
    EnrRepro e{};
    lignes->filtrer([&](const char* octets, const int* numeros) {
      partIdentiteFemelle().decoder(octets, f);
      if (numeros[1] != 0) partEvenementFemelle().decoder(octets, e);
      return femelleCorrespond(critere, valeurs, f, numeros[1] != 0 ? &e : nullptr);
    });
    trouvees = lignes->numerosAffiches();
  }

  disposerGrilleFemelles(grille, false);
  if (trouvees.empty()) {
    {
      SansRedessin bloc(grille);
      grille.remplir(std::vector<QString>{});
      grille.setLignes(2);
    }
    erreur(parent, q(texteCritereFemelle(critere, valeurs)) + QStringLiteral("\r") + kRienEnFichierPeriode);
    return 0;
  }
  ensemble.remplacer(trouvees);
  if (tenues) {
    *tenues = std::move(marques);
    tenues->lignes = lignes;
  }
  afficherFemelles(grille, std::move(lignes));
  return static_cast<int>(trouvees.size());
}

}  // namespace korvel::ui
