// The growth window's pick list and column chooser, driven offscreen from the growth window on
// small farms: the cells of the full load and its filters, the double-click and the copy into
// "Animaux concernés", the search panels, the sorts, what is read again and when, the column
// chooser and its file, and "Détails" reaching the list.
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "Champs.h"
#include "Dates.h"
#include "EnrLot.h"
#include "EssaiBoites.h"
#include "EssaiViande.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Impressions.h"
#include "Lisibilite.h"
#include "PanneauxRecherche.h"
#include "Selection.h"
#include "TroupeauCroissance.h"
#include "ViandeListeTroupeau.h"
#include "ViandeParametres.h"

namespace korvel {
namespace {

using croissance::Viande;
using croissance::Viande_ListeTroupeau;
using croissance::Viande_Parametres;

// The widths of the pick list after a load: "Bande" and "Ordre" hidden.
const int kLargeursListe[20] = {0, 2000, 0, 0, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000, 1000, 700, 0};
const int kLargeursCompletes[20] = {0, 1800, 500, 1800, 1800, 1000, 500, 1800, 700, 700, 700, 700, 700, 700, 1800, 500, 2000, 1000, 700, 0};

class ListeTroupeauViande : public test::EssaiViande {
 protected:
  // The list takes today's date when it loads, and its animals' dates count back from it: the
  // tests run on a day of their own (DateDuJour stays the fixture's until the list loads).
  ListeTroupeauViande() { fixerAujourdhui(DateCivile{2026, 12, 15}); }

  // The day the pick list takes as today when it loads.
  static std::string jour(long decalage = 0) { return ajouterJours(dateDuJourSysteme(), decalage); }

  static test::Animal bete(const std::string& numero, int bande = 0) {
    test::Animal a = test::animalVierge(numero);
    a.identite.Bande = static_cast<std::int16_t>(bande);
    return a;
  }

  static EnrViande pesee(const std::string& numero, int bande, const std::string& poids, const std::string& date = "05/03/2010") {
    EnrViande v = test::peseeVierge(numero, date, poids);
    v.Bande = static_cast<std::int16_t>(bande);
    return v;
  }

  // "Elevage": the pick list shown.
  static Viande_ListeTroupeau* elevage(Viande* f) {
    EXPECT_TRUE(test::cliquer(f, "Command0_0"));
    test::traiterEvenements();
    auto* l = qobject_cast<Viande_ListeTroupeau*>(ui::fenetre(croissance::kListeTroupeau));
    EXPECT_NE(l, nullptr);
    return l;
  }

  // Clicks, then double-clicks a cell of the list; true when the pop-up menu opened (closed again).
  static bool doubleCliquer(Viande_ListeTroupeau* l, int ligne, int colonne) {
    return test::doubleCliquerMenu(l->grille(), l->menuFlot(), ligne, colonne);
  }

  // Double-clicks a cell, then triggers an item of the pop-up menu.
  static void commande(Viande_ListeTroupeau* l, int colonne, const QString& item, int ligne = 1, int appel = __builtin_LINE()) {
    ASSERT_TRUE(doubleCliquer(l, ligne, colonne)) << "called from line " << appel;
    ASSERT_TRUE(test::cliquer(l, item)) << item.toStdString();
  }

  // The rows `debut` to `fin` selected by a drag, then the right button on the list.
  static void boutonDroit(Viande_ListeTroupeau* l, int debut, int fin) {
    ui::Grille* g = l->grille();
    g->setLigne(debut);
    g->setLigneSel(fin);
    test::boutonDroitCellule(g, std::max(1, fin), 1);
    test::traiterEvenements();
  }

  static QStringList ligne(ui::Grille* g, int r) { return test::textesLigne(g, r); }

  static QGroupBox* panneau(Viande_ListeTroupeau* l, int index) {
    return test::controle<QGroupBox>(l, QStringLiteral("FrameRecherche_%1").arg(index));
  }
};

// --- The full load ----------------------------------------------------------------------------------

TEST_F(ListeTroupeauViande, CellsOfTheFullLoad) {
  test::Animal a1 = bete("FR1000000001", 5);
  a1.identite.Ordre = "Rosette";
  a1.identite.Categorie = "Agneaux < 60 jours";
  a1.identite.Lot = "0004 Agneaux d'engraissement";
  a1.identite.PoidsNaissance = "4.2";
  a1.identite.DateNaissance = jour(-179);
  const int n1 = test::ajouterAnimal(a1);
  test::Animal a2 = bete("FR1000000002", 12);
  a2.identite.PoidsNaissance = " 3.9 ";
  a2.identite.DateNaissance = jour(-180);
  const int n2 = test::ajouterAnimal(a2);
  const int n3 = test::ajouterAnimal(bete("FR1000000003"));

  // Animal 2: weighed twice with its band; then a deleted weighing and one of another band.
  test::ajouterPesee(pesee("FR1000000002", 12, "20.5", "01/02/2010"));
  EnrViande v = pesee("FR1000000002", 12, "25.1");
  v.EcartPoids = "+1.2";
  v.Gmq = "245";
  v.EcartGmq = "-12";
  v.Aptitude = "Bonne";
  v.Niveau = 3;
  v.Observation = "Sevrage";
  v.DateEstimee = "01/06/2010";
  v.PoidsObjectif = "38";
  const int p2 = test::ajouterPesee(v);
  test::ajouterPesee(pesee("@@@1000000002", 12, "26"));
  test::ajouterPesee(pesee("FR1000000002", 7, "27"));
  // Animal 3: its number stored with blanks around it.
  EnrViande v3 = pesee(" FR1000000003 ", 0, "9");
  v3.NbAnimaux = 4;
  const int p3 = test::ajouterPesee(v3);

  suffixe_ = " - GAEC des Sources";
  Viande* f = ouvrir();
  partage::DateDuJour = "01/01/2001";
  Viande_ListeTroupeau* l = elevage(f);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->windowTitle(), "Trevane - Korvel - Liste des animaux de l'exploitation - GAEC des Sources");
  EXPECT_EQ(partage::DateDuJour.toStdString(), jour()) << "the list takes today's date when it loads";

  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(numeros(g), (std::vector<int>{n3, n2, n1})) << "the animal registered last first";
  EXPECT_EQ(ligne(g, 1), (QStringList{QString::number(n3), "FR1000000003", "00", "", "", "05/03/2010", "4", "", "", "",
                                      "9", "", "", "", "", "0", "", "", "", QString::number(p3)}))
      << "an empty estimated date shows empty";
  EXPECT_EQ(ligne(g, 2), (QStringList{QString::number(n2), "FR1000000002", "12", "", "", "05/03/2010", "1", "", "3.9",
                                      "5 mois", "25.1", "+1.2", "245", "-12", "Bonne", "3", "Sevrage", "01/06/2010", "38",
                                      QString::number(p2)}));
  EXPECT_EQ(ligne(g, 3), (QStringList{QString::number(n1), "FR1000000001", "05", "Rosette", "Agneaux < 60 jours", "", "",
                                      "0004 Agneaux d'engraissement", "4.2", "179 jours", "", "", "", "", "", "", "", "",
                                      "", ""}));

  const QStringList titres = {"",      "N° Identification", "Bande", "Ordre",    "Catégorie", "Date",        "Nb",
                              "Lot",   "Pds Naiss",         "Age",   "Poids",    "Ecart",     "GMQ",         "Ecart",
                              "Aptitude", "Niv.",           "Observation", "Date Prév", "Pds Prév", ""};
  EXPECT_EQ(ligne(g, 0), titres);
  for (int c = 0; c < 20; ++c) {
    EXPECT_EQ(g->largeurColonne(c), kLargeursListe[c]) << c;
    EXPECT_EQ(g->couleurFond(1, c), ui::kJauneClair);
    EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(3, c), ui::kJauneClair);
  }
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);

  // "Elevage" laid the selection grid out with the list's columns, one empty row.
  ui::Grille* g2 = f->grille2();
  EXPECT_EQ(g2->lignes(), 2);
  EXPECT_EQ(ligne(g2, 0), titres);
  EXPECT_EQ(g2->texte(1, 0), "");
}

// The long texts many rows share (category, lot, aptitude, observation) read the same as each
// row's own: values that differ in one character, by a blank before them or past the place where a
// short value ends stay apart, accented letters read whole; and a wide text of fewer characters
// than the longest shows uncut.
TEST_F(ListeTroupeauViande, SharedTextsReadAsStoredAndShowUncut) {
  struct Cas {
    std::string numero, categorie, lot, aptitude, observation;
  };
  const std::string lotLong = "0004 Agneaux d'engraissement";
  const std::vector<Cas> cas = {
      {"FR1000000001", "Moutons", lotLong, "Bonne", std::string(18, 'W')},
      {"FR1000000002", " Moutons", lotLong, "Bonne", std::string(30, 'i')},
      {"FR1000000003", "Moutons", lotLong + " bis", "Excellente", std::string(18, 'W')},
      {"FR1000000004", "Béliers", "", "", "Pesée de routine"},
      {"FR1000000005", "Moutons2", "0004", "Bonne ", ""},
  };
  for (const Cas& c : cas) {
    test::Animal a = bete(c.numero);
    a.identite.Categorie = c.categorie;
    a.identite.Lot = c.lot;
    test::ajouterAnimal(a);
    EnrViande v = pesee(c.numero, 0, "20");
    v.Aptitude = c.aptitude;
    v.Observation = c.observation;
    test::ajouterPesee(v);
  }
  Viande* f = ouvrir();
  Viande_ListeTroupeau* l = elevage(f);
  ASSERT_NE(l, nullptr);
  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), static_cast<int>(cas.size()) + 1);
  const auto rogne = [](const std::string& t) { return QString::fromStdString(t).trimmed(); };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    const int r = static_cast<int>(cas.size() - k);  // the animal registered last first
    const Cas& c = cas[k];
    EXPECT_EQ(g->texte(r, croissance::ColIdentification).toStdString(), c.numero);
    EXPECT_EQ(g->texte(r, croissance::ColCategorie), rogne(c.categorie)) << c.numero;
    EXPECT_EQ(g->texte(r, croissance::ColLot), rogne(c.lot)) << c.numero;
    EXPECT_EQ(g->texte(r, croissance::ColAptitude), rogne(c.aptitude)) << c.numero;
    EXPECT_EQ(g->texte(r, croissance::ColObservation), rogne(c.observation)) << c.numero;
  }
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  // After a sort that reads the animals again, the same.
  commande(l, croissance::ColIdentification, "MenuFlotTriPlus");
  ASSERT_EQ(g->lignes(), static_cast<int>(cas.size()) + 1);
  for (std::size_t k = 0; k < cas.size(); ++k) {
    const int r = static_cast<int>(k) + 1;
    EXPECT_EQ(g->texte(r, croissance::ColIdentification).toStdString(), cas[k].numero);
    EXPECT_EQ(g->texte(r, croissance::ColCategorie), rogne(cas[k].categorie)) << cas[k].numero;
    EXPECT_EQ(g->texte(r, croissance::ColObservation), rogne(cas[k].observation)) << cas[k].numero;
  }
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

// Two animals of one number and band show the same newest weighing; a weighing that is no listed
// animal's (another band, for the full load) shows nowhere and sizes no column, until a search,
// which compares the number alone, lists it.
TEST_F(ListeTroupeauViande, AnimalsOfOneKeyShareTheirWeighingAndOtherWeighingsSizeNothing) {
  const int a = test::ajouterAnimal(bete("FR1000000001", 5));
  const int b = test::ajouterAnimal(bete("FR1000000001", 5));
  const int c = test::ajouterAnimal(bete("FR1000000002", 5));
  test::ajouterPesee(pesee("FR1000000001", 5, "20"));
  const int recente = test::ajouterPesee(pesee("FR1000000001", 5, "21"));
  const QString large(60, 'W');
  EnrViande autre = pesee("FR1000000002", 6, "30");
  autre.Observation = large.toStdString();
  const int p2 = test::ajouterPesee(autre);
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{c, b, a}));
  for (int r : {2, 3}) {
    EXPECT_EQ(g->texte(r, croissance::ColPoids), "21") << r;
    EXPECT_EQ(g->texte(r, croissance::ColReserve), QString::number(recente)) << r;
  }
  EXPECT_EQ(g->texte(1, croissance::ColPoids), "");
  EXPECT_EQ(g->texte(1, croissance::ColObservation), "");
  EXPECT_LT(g->columnWidth(croissance::ColObservation), QFontMetricsF(g->font()).horizontalAdvance(large));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());

  commande(l, croissance::ColIdentification, "MenuFlotRecherche");
  test::taper(test::controle<QLineEdit>(l, "TextNb_1"), "00002");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  ASSERT_EQ(numeros(g), (std::vector<int>{c}));
  EXPECT_EQ(g->texte(1, croissance::ColObservation), large);
  EXPECT_EQ(g->texte(1, croissance::ColReserve), QString::number(p2));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

TEST_F(ListeTroupeauViande, AgesAtTheirLimits) {
  const std::vector<std::pair<std::string, QString>> cas = {
      {jour(0), "0 jours"},    {jour(-179), "179 jours"}, {jour(-180), "5 mois"}, {jour(-366), "12 mois"},
      {jour(100), "100 jours"}, {jour(-400), "13 mois"},   {"", ""},             {"__/__/____", ""}};
  for (const auto& [naissance, age] : cas) {
    test::Animal a = bete("FR1");
    a.identite.DateNaissance = naissance;
    test::ajouterAnimal(a);
  }
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ASSERT_EQ(l->grille()->lignes(), static_cast<int>(cas.size()) + 1);
  for (std::size_t i = 0; i < cas.size(); ++i)
    EXPECT_EQ(l->grille()->texte(static_cast<int>(cas.size() - i), croissance::ColAge), cas[i].second) << cas[i].first;
}

TEST_F(ListeTroupeauViande, HerdOptionsOnTheDestinationAndTheSortisBox) {
  auto avec = [](const std::string& numero, int destination, const std::string& statut) {
    test::Animal a = bete(numero);
    a.identite.Destination = static_cast<std::int16_t>(destination);
    a.identite.Statut = statut;
    return test::ajouterAnimal(a);
  };
  const int r = avec("FR1", 0, "");
  const int e = avec("FR2", 1, "");
  const int rs = avec("FR3", 0, "S");
  const int es = avec("FR4", 1, "S");
  avec("@@@5", 0, "");
  struct Cas {
    int option;
    bool sortis;
    std::vector<int> attendus;
  };
  const std::vector<Cas> cas = {
      {0, false, {e, r}},      {0, true, {es, rs, e, r}}, {1, false, {r}}, {1, true, {rs, r}},
      {2, false, {e}},         {2, true, {es, e}},        {3, true, {}},
  };
  Viande* f = ouvrir();
  for (const Cas& c : cas) {
    // The growth window's options and box set the shared filter; the register's "ETAT SORTIS" is 3.
    if (c.option <= 2) test::controle<QRadioButton>(f, QStringLiteral("Option1_%1").arg(c.option))->click();
    else partage::FiltreTroupeau[0] = c.option;
    if (test::controle<QCheckBox>(f, "Check1")->isChecked() != c.sortis) {
      ASSERT_TRUE(test::cliquer(f, "Check1"));
    }
    ui::decharger(croissance::kListeTroupeau);
    Viande_ListeTroupeau* l = elevage(f);
    EXPECT_EQ(numeros(l->grille()), c.attendus) << c.option << " " << c.sortis;
    if (c.attendus.empty()) {
      EXPECT_EQ(l->grille()->lignes(), 2);
      EXPECT_EQ(l->grille()->couleurFond(1, 1), ui::kJauneClair);
    }
  }
}

TEST_F(ListeTroupeauViande, ColumnsHiddenByTheSettingsFile) {
  test::ajouterAnimal(bete("FR1"));
  std::vector<int> valeurs(18, 1);
  valeurs[0] = 0;   // "N° Identification"
  valeurs[8] = 0;   // "Age"
  valeurs[17] = 0;  // "Pds Prév"
  ecrireParametres(valeurs);
  Viande* f = ouvrir();
  ui::Grille* g = elevage(f)->grille();
  for (int c = 0; c < 20; ++c) {
    const bool masquee = c == 1 || c == 9 || c == 18;
    EXPECT_EQ(g->largeurColonne(c), masquee ? 0 : kLargeursListe[c]) << c << ": a 1 for Bande and Ordre shows neither";
  }
  // A short file hides only what it says.
  ecrireParametres({1, 1, 1, 0});
  ASSERT_TRUE(test::cliquer(g->window(), "MenuFlotEnsemble"));
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->largeurColonne(c), c == 4 ? 0 : kLargeursListe[c]) << c;
}

TEST_F(ListeTroupeauViande, AnEmptyFlockOffersNothing) {
  Viande* f = ouvrir();
  Viande_ListeTroupeau* l = elevage(f);
  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), 2);
  partage::NumAnimalCourant = 9;
  EXPECT_FALSE(doubleCliquer(l, 1, 1));
  EXPECT_EQ(partage::NumAnimalCourant, 0);
  EXPECT_EQ(l->colonneChoisie(), 1);
  boutonDroit(l, 1, 1);
  EXPECT_EQ(f->grille2()->lignes(), 2);
  EXPECT_EQ(f->grille2()->texte(1, 0), "");
}

// --- Choosing animals ------------------------------------------------------------------------------------

TEST_F(ListeTroupeauViande, DoubleClickChoosesTheAnimalAndOpensTheMenuOnItsColumns) {
  std::vector<int> n;
  for (int i = 1; i <= 3; ++i) {
    test::Animal a = bete("FR" + std::to_string(i));
    a.identite.Categorie = "Moutons";
    a.identite.Lot = "0001 Brebis";
    n.push_back(test::ajouterAnimal(a));
  }
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  QStringList items;
  for (QAction* a : l->menuFlot()->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Tri croissant", "Tri décroissant", "", "Recherche", "", "Ensemble du Troupeau"}));
  EXPECT_EQ(l->menuFlot()->title(), "MenuFlottant");

  for (int colonne : {1, 4, 7}) {
    partage::NumAnimalCourant = 0;
    EXPECT_TRUE(doubleCliquer(l, 2, colonne)) << colonne;
    EXPECT_EQ(partage::NumAnimalCourant, n[1]);
    EXPECT_EQ(l->colonneChoisie(), colonne);
    EXPECT_EQ(g->ligne(), 2);
    EXPECT_EQ(g->colonne(), colonne);
    EXPECT_EQ(g->couleurFond(2, colonne), ui::kFondCelluleChoisie);
    EXPECT_EQ(g->couleurTexte(2, colonne), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(1, colonne), ui::kJauneClair);
  }
  // "Date" or "Poids": the column is noted, nothing else.
  for (int colonne : {5, 10}) {
    EXPECT_FALSE(doubleCliquer(l, 1, colonne)) << colonne;
    EXPECT_EQ(l->colonneChoisie(), colonne);
    EXPECT_EQ(partage::NumAnimalCourant, n[1]);
    EXPECT_EQ(g->couleurFond(2, 7), ui::kFondCelluleChoisie) << "the mark stays";
  }
}

TEST_F(ListeTroupeauViande, RightButtonCopiesTheRowsIntoAnimauxConcernes) {
  std::vector<int> n;
  for (int i = 1; i <= 6; ++i) {
    test::Animal a = bete("FR" + std::to_string(i), i);
    a.identite.Categorie = "Moutons";
    n.push_back(test::ajouterAnimal(a));
    test::ajouterPesee(pesee("FR" + std::to_string(i), i, std::to_string(10 + i)));
  }
  Viande* f = ouvrir();
  Viande_ListeTroupeau* l = elevage(f);
  ui::Grille* g = l->grille();
  ui::Grille* g2 = f->grille2();
  // List rows 1 to 6 hold animals 6 to 1.
  boutonDroit(l, 2, 3);
  ASSERT_EQ(g2->lignes(), 3) << "the empty row 1 is filled first";
  EXPECT_EQ(ligne(g2, 1), ligne(g, 2));
  EXPECT_EQ(ligne(g2, 2), ligne(g, 3));
  EXPECT_EQ(g2->ligne(), 2);
  EXPECT_EQ(g->ligne(), 3);
  EXPECT_EQ(g->colonne(), 0);

  boutonDroit(l, 5, 5);
  boutonDroit(l, 2, 3);
  EXPECT_EQ(numeros(g2), (std::vector<int>{n[4], n[3], n[1], n[4], n[3]})) << "appended, the same rows again too";
  EXPECT_EQ(g2->ligne(), 5);
  for (int c = 0; c < 20; ++c) {
    EXPECT_EQ(g2->couleurFond(1, c), ui::kJauneClair);
    EXPECT_EQ(g2->couleurFond(4, c), QColor(Qt::white));
    EXPECT_EQ(g2->couleurFond(5, c), ui::kJauneClair);
    EXPECT_EQ(g2->couleurTexte(5, c), QColor(Qt::black));
  }

  // Dragged upwards, or ending on the title row: nothing.
  boutonDroit(l, 5, 3);
  EXPECT_EQ(g2->lignes(), 6);
  g->setLigne(0);
  test::boutonDroitCellule(g, 1, 1);
  EXPECT_EQ(g2->lignes(), 6);

  // "Elevage" again empties the animals chosen and only brings the list forward.
  test::ajouterAnimal(bete("FR7"));
  ASSERT_EQ(elevage(f), l);
  EXPECT_EQ(g2->lignes(), 2);
  EXPECT_EQ(g2->texte(1, 0), "");
  EXPECT_EQ(g->lignes(), 7) << "not filled again";
}

TEST_F(ListeTroupeauViande, WhatIsReadAgainAndWhen) {
  const int n1 = test::ajouterAnimal(bete("FR1"));
  Viande* f = ouvrir();
  Viande_ListeTroupeau* l = elevage(f);
  const int n2 = test::ajouterAnimal(bete("FR2"));
  test::ajouterPesee(pesee("FR1", 0, "30"));
  test::activer(f);
  test::activer(l);
  EXPECT_EQ(numeros(l->grille()), (std::vector<int>{n1})) << "no reload when it comes to the front";
  EXPECT_EQ(l->grille()->texte(1, croissance::ColPoids), "");
  commande(l, 1, "MenuFlotEnsemble");
  EXPECT_EQ(numeros(l->grille()), (std::vector<int>{n2, n1}));
  EXPECT_EQ(l->grille()->texte(2, croissance::ColPoids), "30");

  // The growth window unloads the list with itself; the list's closing hides its panels.
  commande(l, 1, "MenuFlotRecherche");
  EXPECT_TRUE(panneau(l, 1)->isVisible());
  ui::decharger("Viande");
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(croissance::kListeTroupeau));
}

// --- Searches ----------------------------------------------------------------------------------------------

TEST_F(ListeTroupeauViande, SearchOnTheLastFiveDigitsOfTheNumber) {
  auto avec = [&](const std::string& numero, int destination, const std::string& statut, int bande = 0) {
    test::Animal a = bete(numero, bande);
    a.identite.Destination = static_cast<std::int16_t>(destination);
    a.identite.Statut = statut;
    return test::ajouterAnimal(a);
  };
  const int a = avec("FR1000012345", 0, "", 3);
  const int b = avec("FR2000012345", 0, "S");
  const int c = avec("FR3000012345", 1, "");
  const int d = avec("FR1000099999", 0, "");
  avec("@@@0000012345", 0, "");
  const int court = avec("123", 0, "");
  // The newest weighing of animal a is of another band: the search shows it, the full load does not.
  test::ajouterPesee(pesee("FR1000012345", 3, "20"));
  test::ajouterPesee(pesee("FR1000012345", 8, "24"));
  partage::FiltreTroupeau = {1, 0};
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  const std::vector<int> liste = {court, d, a};
  ASSERT_EQ(numeros(g), liste);
  EXPECT_EQ(g->texte(3, croissance::ColPoids), "20");

  test::activer(l);
  commande(l, 1, "MenuFlotRecherche", 1);
  QGroupBox* cadre = panneau(l, 1);
  ASSERT_TRUE(cadre->isVisible());
  EXPECT_EQ(cadre->title(), "N° Identification");
  auto* boite = test::controle<QLineEdit>(l, "TextNb_1");
  EXPECT_EQ(QApplication::focusWidget(), boite);
  auto* pays = test::controle<QLineEdit>(l, "Text_1");
  EXPECT_FALSE(pays->isVisible());
  EXPECT_EQ(pays->text(), "FR");

  test::taper(boite, "12345");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  EXPECT_EQ(numeros(g), (std::vector<int>{c, b, a})) << "exited animals and both destinations, newest first";
  EXPECT_EQ(g->texte(3, croissance::ColPoids), "24") << "the weighing of the same number, whatever its band";
  EXPECT_TRUE(cadre->isVisible()) << "the panel stays open";
  EXPECT_EQ(g->couleurFond(1, 2), ui::kJauneClair);
  EXPECT_EQ(g->couleurFond(2, 2), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(3, 2), ui::kJauneClair);

  // Three digits match a number of exactly these three characters.
  test::taper(boite, "123");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  EXPECT_EQ(numeros(g), (std::vector<int>{court}));

  // Nothing found: the message, then the whole list again; the panel stays open.
  test::taper(boite, "999");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal.back().texte, "999\r Rien en fichier");
  EXPECT_EQ(messages().journal.back().titre, "");
  EXPECT_EQ(numeros(g), liste);
  EXPECT_TRUE(cadre->isVisible());

  // "X" hides the panels.
  ASSERT_TRUE(test::cliquer(l, "CommandFermer_1"));
  EXPECT_FALSE(cadre->isVisible());
}

TEST_F(ListeTroupeauViande, KeysOfTheNumberBoxAndOfTheHiddenCountryBox) {
  test::ajouterAnimal(bete("FR1"));
  Viande_ListeTroupeau* l = elevage(ouvrir());
  test::activer(l);
  commande(l, 1, "MenuFlotRecherche");
  auto* boite = test::controle<QLineEdit>(l, "TextNb_1");
  test::taper(boite, "a,_9");
  EXPECT_EQ(boite->text(), "A._9") << "capitals, a comma made a point, the underscore";
  test::taper(boite, "1234567");
  EXPECT_EQ(boite->text(), "12345") << "five characters at most";
  test::touche(boite, Qt::Key_Minus, "-");
  EXPECT_EQ(boite->text(), "") << "any other key empties the box";
  auto* pays = test::controle<QLineEdit>(l, "Text_1");
  pays->clear();
  QTest::keyClicks(pays, "b-");
  EXPECT_EQ(pays->text(), "b-") << "the hidden country box takes every key";
}

TEST_F(ListeTroupeauViande, SearchOnTheOrderOnceDetailsShowsIt) {
  auto avec = [](const std::string& numero, const std::string& ordre) {
    test::Animal a = bete(numero);
    a.identite.Ordre = ordre;
    return test::ajouterAnimal(a);
  };
  const int r1 = avec("FR1", "Rosette");
  avec("FR2", "rosette");
  const int r3 = avec("FR3", " Rosette ");
  Viande* f = ouvrir();
  Viande_ListeTroupeau* l = elevage(f);
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  ASSERT_GT(l->grille()->largeurColonne(croissance::ColOrdre), 0);
  test::activer(l);
  commande(l, croissance::ColOrdre, "MenuFlotRecherche");
  QGroupBox* cadre = panneau(l, 3);
  ASSERT_TRUE(cadre->isVisible());
  EXPECT_EQ(cadre->title(), "Ordre");
  auto* boite = test::controle<QLineEdit>(l, "Text_3");
  EXPECT_EQ(QApplication::focusWidget(), boite);
  test::taper(boite, "Rosette ");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_3"));
  EXPECT_EQ(numeros(l->grille()), (std::vector<int>{r3, r1})) << "trimmed, letter case counting";
  EXPECT_EQ(l->grille()->largeurColonne(croissance::ColOrdre), 0) << "the rows found laid out as the full load";
  // The band has a panel of its own that no column opens.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_FALSE(panneau(l, 2)->isVisible());
  ASSERT_TRUE(doubleCliquer(l, 1, croissance::ColBande));
  ASSERT_TRUE(test::cliquer(l, "MenuFlotRecherche"));
  EXPECT_FALSE(panneau(l, 2)->isVisible());
}

TEST_F(ListeTroupeauViande, SearchOnTheCategoriesTicked) {
  auto avec = [](const std::string& numero, const std::string& categorie) {
    test::Animal a = bete(numero);
    a.identite.Categorie = categorie;
    return test::ajouterAnimal(a);
  };
  const int m1 = avec("FR1", "Moutons");
  const int b1 = avec("FR2", "Béliers");
  avec("FR3", "Brebis lait");
  const int m2 = avec("FR4", "Moutons");
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  commande(l, 4, "MenuFlotRecherche");
  QGroupBox* cadre = panneau(l, 5);
  ASSERT_TRUE(cadre->isVisible());
  EXPECT_EQ(cadre->title(), "Catégorie");
  auto* liste = test::controle<QListWidget>(l, "ListeRecherches");
  ASSERT_EQ(liste->count(), 7);
  EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Agneaux < 60 jours").leftJustified(40)) << "the labels as stored";
  for (int i = 0; i < 7; ++i) {
    if (liste->item(i)->text().trimmed() == "Moutons" || liste->item(i)->text().trimmed() == "Béliers")
      liste->item(i)->setCheckState(Qt::Checked);
  }
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  EXPECT_EQ(numeros(g), (std::vector<int>{m2, b1, m1})) << "either category, newest first, not grouped";

  // Opened again: each category once, none ticked. With none ticked, the blank category, here none.
  commande(l, 4, "MenuFlotRecherche");
  ASSERT_EQ(liste->count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(liste->item(i)->checkState(), Qt::Unchecked);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal.back().texte, "\r Rien en fichier");
  EXPECT_EQ(g->lignes(), 5) << "the whole list again";
  const int blanc = avec("FR5", "");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  EXPECT_EQ(numeros(g), (std::vector<int>{blanc}));
}

// The rows a category search finds are measured as they are laid: each column as wide as the
// widest text of those rows, a wide shared text (lot, observation) or a wide age shown by several
// rows uncut, and a wider text of a row left out of the search no longer counted.
TEST_F(ListeTroupeauViande, RowsFoundByACategorySearchShowUncut) {
  struct Cas {
    std::string numero, categorie, lot, observation, naissance;
  };
  const std::vector<Cas> cas = {
      {"FR1000000001", "Moutons", std::string(20, 'W'), std::string(18, 'W'), jour(-400)},
      {"FR1000000002", "Moutons", std::string(20, 'W'), "Pesée de routine", jour(-400)},
      {"FR1000000003", "Béliers", "Lot court", std::string(18, 'W'), jour(-3)},
      {"FR1000000004", "Brebis lait", std::string(30, 'W'), std::string(30, 'W'), jour(-10)},
  };
  for (const Cas& c : cas) {
    test::Animal a = bete(c.numero);
    a.identite.Categorie = c.categorie;
    a.identite.Lot = c.lot;
    a.identite.DateNaissance = c.naissance;
    test::ajouterAnimal(a);
    EnrViande v = pesee(c.numero, 0, "20");
    v.Observation = c.observation;
    test::ajouterPesee(v);
  }
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(g->lignes(), 5);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  const int lotToutes = g->columnWidth(croissance::ColLot);
  commande(l, croissance::ColCategorie, "MenuFlotRecherche");
  auto* liste = test::controle<QListWidget>(l, "ListeRecherches");
  for (int i = 0; i < liste->count(); ++i) {
    const QString t = liste->item(i)->text().trimmed();
    if (t == "Moutons" || t == "Béliers") liste->item(i)->setCheckState(Qt::Checked);
  }
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  ASSERT_EQ(g->lignes(), 4);
  EXPECT_EQ(g->texte(3, croissance::ColLot), QString(20, 'W'));
  EXPECT_EQ(g->texte(1, croissance::ColObservation), QString(18, 'W'));
  EXPECT_EQ(g->texte(2, croissance::ColAge), "13 mois");
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  EXPECT_LE(g->columnWidth(croissance::ColLot), lotToutes);
}

TEST_F(ListeTroupeauViande, SearchOnTheLotsOfTheLotGrid) {
  test::ajouterLot(1, "Brebis", "Parcelle du haut", "Bergerie", "01/02/2010", "Note");
  test::ajouterLot(2, "Agneaux");
  test::ajouterLot(3, "Béliers");
  test::ajouterLot(4, "@@@Vendus");
  auto avec = [](const std::string& numero, const std::string& lot) {
    test::Animal a = bete(numero);
    a.identite.Lot = lot;
    return test::ajouterAnimal(a);
  };
  const int brebis = avec("FR1", "0001 Brebis");
  const int b1 = avec("FR2", "0003 Béliers");
  const int b2 = avec("FR3", " 0003 Béliers ");
  avec("FR4", "");
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  commande(l, 7, "MenuFlotRecherche");
  QGroupBox* cadre = panneau(l, 10);
  ASSERT_TRUE(cadre->isVisible());
  EXPECT_EQ(cadre->title(), "Lots d'animaux et Situations");
  ui::Grille* lots = test::grille(l, "Grid10");
  ASSERT_EQ(lots->lignes(), 4) << "the lots not deleted, the highest first";
  // An empty date (blanks, the empty box of an open stay) shows empty.
  EXPECT_EQ(ligne(lots, 1), (QStringList{"3", "0003", "Béliers", "", "", "", "", ""}));
  EXPECT_EQ(ligne(lots, 3),
            (QStringList{"1", "0001", "Brebis", "Parcelle du haut", "Bergerie", "01/02/2010", "", "Note"}));
  EXPECT_EQ(lots->couleurFond(1, 2), ui::kJauneClair);

  // No row chosen: the lot of row 1, the highest lot number.
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_10"));
  EXPECT_EQ(numeros(g), (std::vector<int>{b2, b1}));

  // A lot deleted since: the grid holds exactly the lots left.
  EnrLot x = FichierEnregistrements<EnrLot>(chemins::Lots).lire(3);
  x.NomLot = "@@@Béliers";
  ASSERT_TRUE(FichierEnregistrements<EnrLot>(chemins::Lots).ecrire(3, x));
  commande(l, 7, "MenuFlotRecherche");
  ASSERT_EQ(lots->lignes(), 3);
  EXPECT_EQ(lots->texte(1, 1), "0002");
  EXPECT_EQ(lots->texte(2, 1), "0001");
  test::cliquerCellule(lots, 2, 2);
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_10"));
  EXPECT_EQ(numeros(g), (std::vector<int>{brebis}));
  ASSERT_TRUE(test::cliquer(l, "CommandFermer_9"));
  EXPECT_FALSE(cadre->isVisible());
}

TEST_F(ListeTroupeauViande, ASearchOnAColumnWithoutPanelListsEveryAnimal) {
  std::vector<int> n;
  for (int i = 1; i <= 3; ++i) {
    test::Animal a = bete("FR" + std::to_string(i));
    a.identite.Categorie = "Moutons";
    a.identite.Statut = i == 2 ? "S" : "";
    n.push_back(test::ajouterAnimal(a));
  }
  test::ajouterAnimal(bete("@@@4"));
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{n[2], n[0]}));
  commande(l, 4, "MenuFlotRecherche");
  EXPECT_FALSE(doubleCliquer(l, 1, 10));
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  EXPECT_EQ(numeros(g), (std::vector<int>{n[2], n[1], n[0]}));
  EXPECT_TRUE(messages().journal.empty());
  for (int c : {0, 9, 19}) {
    EXPECT_EQ(g->couleurFond(1, c), ui::kJauneClair);
    EXPECT_EQ(g->couleurFond(2, c), QColor(Qt::white));
    EXPECT_EQ(g->couleurFond(3, c), ui::kJauneClair);
  }
}

// --- Sorts -------------------------------------------------------------------------------------------------

TEST_F(ListeTroupeauViande, SortKeysAndTheExactReverse) {
  struct Bete {
    const char* numero;
    int bande;
    const char* ordre;
    const char* categorie;
    const char* lot;
  };
  const Bete betes[] = {{"FR30", 12, "b", "Moutons", "0002 B"},
                        {"", 5, "", "Béliers", "0001 A"},
                        {"fr20", 100, "A", "moutons", "0002 B"},
                        {"FR10", 0, "c", "", ""},
                        {"FR25", 10, "a", "Agnelles Repro", "0003 C"}};
  for (const Bete& b : betes) {
    test::Animal a = bete(b.numero, b.bande);
    a.identite.Ordre = b.ordre;
    a.identite.Categorie = b.categorie;
    a.identite.Lot = b.lot;
    test::ajouterAnimal(a);
  }
  Viande* f = ouvrir();
  Viande_ListeTroupeau* l = elevage(f);
  ui::Grille* g = l->grille();
  // "Détails" twice: every column shown, "Bande" and "Ordre" included.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  ASSERT_EQ(g->largeurColonne(2), 500);
  ASSERT_EQ(numeros(g), (std::vector<int>{5, 4, 3, 2, 1}));

  // Keys compared without regard to case, the empty key first; equal keys keep the rows' order.
  struct Cas {
    int colonne;
    std::vector<int> croissant;
  };
  const std::vector<Cas> cas = {{1, {2, 4, 3, 5, 1}}, {2, {4, 2, 5, 3, 1}}, {3, {2, 5, 3, 1, 4}},
                                {4, {4, 5, 2, 3, 1}}, {7, {4, 2, 3, 1, 5}}};
  // The whole list again, every column shown ("Ensemble du Troupeau" hides "Bande" and "Ordre").
  const auto recharger = [&] {
    commande(l, 1, "MenuFlotEnsemble");
    ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
    ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  };
  for (const Cas& c : cas) {
    recharger();
    commande(l, c.colonne, "MenuFlotTriPlus");
    EXPECT_EQ(numeros(g), c.croissant) << c.colonne;
    recharger();
    commande(l, c.colonne, "MenuFlotTriMoins");
    std::vector<int> inverse(c.croissant.rbegin(), c.croissant.rend());
    EXPECT_EQ(numeros(g), inverse) << c.colonne;
    // Titles, widths and rows kept; the current cell on the last odd row, column 19; the bands.
    EXPECT_EQ(g->texte(0, 1), "N° Identification");
    EXPECT_EQ(g->lignes(), 6);
    for (int col = 0; col < 20; ++col) EXPECT_EQ(g->largeurColonne(col), kLargeursCompletes[col]) << col;
    EXPECT_EQ(g->ligne(), 5);
    EXPECT_EQ(g->colonne(), 19);
    EXPECT_EQ(g->couleurFond(5, 3), ui::kJauneClair);
    EXPECT_EQ(g->couleurFond(4, 3), QColor(Qt::white));
    EXPECT_EQ(g->couleurTexte(1, 3), QColor(Qt::black));
  }
}

TEST_F(ListeTroupeauViande, SortRewritesTheRowsFromTheRecords) {
  test::Animal a = bete("FR2", 5);
  a.identite.DateNaissance = jour(-10);
  const int n1 = test::ajouterAnimal(a);
  const int n2 = test::ajouterAnimal(bete("FR1", 5));
  test::ajouterPesee(pesee("FR2", 5, "20"));
  test::ajouterPesee(pesee("FR2", 9, "22"));
  std::vector<int> hidden(18, 1);
  hidden[7] = 0;  // "Pds Naiss" hidden
  ecrireParametres(hidden);
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{n2, n1}));
  EXPECT_EQ(g->texte(2, croissance::ColPoids), "20");

  // The records as they are now: a new category; the newest weighing of the number whatever its band.
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(n1);
  i.Categorie = "Agneaux < 1 an";
  i.DateNaissance = "";
  ASSERT_TRUE(identites.ecrire(n1, i));
  commande(l, 1, "MenuFlotTriMoins");
  EXPECT_EQ(numeros(g), (std::vector<int>{n1, n2}));
  EXPECT_EQ(g->texte(1, croissance::ColCategorie), "Agneaux < 1 an");
  EXPECT_EQ(g->texte(1, croissance::ColPoids), "22");
  EXPECT_EQ(g->texte(1, croissance::ColAge), "") << "no birth date now";
  EXPECT_EQ(g->texte(2, croissance::ColPoids), "");
  EXPECT_EQ(g->largeurColonne(croissance::ColPoidsNaissance), 0) << "the hidden column stays hidden";
  EXPECT_EQ(g->ligne(), 1) << "the last odd row";

  // A search's rows are sorted in place; a single row is rewritten as it was.
  commande(l, 1, "MenuFlotRecherche");
  test::taper(test::controle<QLineEdit>(l, "TextNb_1"), "fr1");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  ASSERT_EQ(numeros(g), (std::vector<int>{n2}));
  const QStringList seule = ligne(g, 1);
  commande(l, 4, "MenuFlotTriPlus");
  EXPECT_EQ(ligne(g, 1), seule);
  EXPECT_EQ(g->lignes(), 2);
}

// The cells of the rows a sort makes reading the files as they are now, row after row.
std::vector<QStringList> triLu(const std::vector<int>& numeros, int colonne, bool croissant) {
  const croissance::TroupeauTenu t =
      croissance::trierTroupeau(numeros, colonne, croissant, partage::DateDuJour.toStdString());
  std::vector<QStringList> lignes;
  for (int i = 0; i < t.lignes->lignes(); ++i) {
    QStringList l;
    for (const std::string& c : t.lignes->textesLigne(i)) l << QString::fromStdString(c);
    lignes.push_back(l);
  }
  return lignes;
}

// A sort shows the rows a read of the files would make now, whether it reorders the rows it holds
// or reads the files again: after a load whose rows pair the weighings on the number and band (the
// sort pairs them on the number alone), after another sort, after another program rewrote a file,
// on another day.
TEST_F(ListeTroupeauViande, ASortShowsTheRowsTheFilesGiveNow) {
  test::Animal a = bete("FR2", 5);
  a.identite.DateNaissance = "01/01/2026";
  const int n1 = test::ajouterAnimal(a);
  test::Animal b = bete("FR1", 5);
  b.identite.Categorie = "Moutons";
  const int n2 = test::ajouterAnimal(b);
  const int n3 = test::ajouterAnimal(bete("FR3", 3));
  test::ajouterPesee(pesee("FR2", 5, "20"));
  test::ajouterPesee(pesee("FR3", 3, "30"));
  // A newer weighing of FR2 under another band: the load leaves it out, a sort shows it.
  test::ajouterPesee(pesee("FR2", 9, "22"));
  // What another program writes later, prepared here: animal FR1's category, a new weighing of FR3.
  const std::string identitesAvant = *lireFichier(chemins::Identites);
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(n2);
  i.Categorie = "Béliers";
  ASSERT_TRUE(identites.ecrire(n2, i));
  const std::string identitesApres = *lireFichier(chemins::Identites);
  const std::string peseesAvant = *lireFichier(chemins::Viande), compteAvant = *lireFichier(compteurs::Viande.chemin);
  test::ajouterPesee(pesee("FR3", 3, "31"));
  const std::string peseesApres = *lireFichier(chemins::Viande), compteApres = *lireFichier(compteurs::Viande.chemin);
  test::ecrireEnDehors(chemins::Identites, identitesAvant);
  test::ecrireEnDehors(chemins::Viande, peseesAvant);
  test::ecrireEnDehors(compteurs::Viande.chemin, compteAvant);

  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{n3, n2, n1}));
  const auto trier = [&](int colonne, bool croissant, int appel = __builtin_LINE()) {
    SCOPED_TRACE(appel);
    const std::vector<QStringList> attendu = triLu(numeros(g), colonne, croissant);
    commande(l, colonne, croissant ? "MenuFlotTriPlus" : "MenuFlotTriMoins");
    ASSERT_EQ(g->lignes(), static_cast<int>(attendu.size()) + 1);
    for (int r = 1; r < g->lignes(); ++r) EXPECT_EQ(ligne(g, r), attendu[static_cast<std::size_t>(r - 1)]) << r;
  };
  // The cell of the animal whose number is `numero`.
  const auto cellule = [&](const QString& numero, int colonne) {
    for (int r = 1; r < g->lignes(); ++r)
      if (g->texte(r, croissance::ColIdentification) == numero) return g->texte(r, colonne);
    return QStringLiteral("?");
  };
  // No file changed since the load.
  ASSERT_EQ(cellule("FR2", croissance::ColPoids), "20");
  trier(1, true);
  EXPECT_EQ(cellule("FR2", croissance::ColPoids), "22");
  trier(4, false);
  trier(1, false);
  // Another program's writes between the load and the sort, then between two sorts.
  commande(l, 1, "MenuFlotEnsemble");
  test::ecrireEnDehors(chemins::Identites, identitesApres);
  trier(1, true);
  EXPECT_EQ(cellule("FR1", croissance::ColCategorie), "Béliers");
  test::ecrireEnDehors(chemins::Viande, peseesApres);
  test::ecrireEnDehors(compteurs::Viande.chemin, compteApres);
  trier(4, true);
  EXPECT_EQ(cellule("FR3", croissance::ColPoids), "31");
  // Another day between two sorts: the ages counted from it.
  commande(l, 1, "MenuFlotEnsemble");
  trier(1, true);
  const std::string avant = cellule("FR2", croissance::ColAge).toStdString();
  partage::DateDuJour = QString::fromStdString(jour(400));
  trier(1, false);
  EXPECT_EQ(cellule("FR2", croissance::ColAge).toStdString(), ageAnimal("01/01/2026", jour(400)));
  EXPECT_NE(cellule("FR2", croissance::ColAge).toStdString(), avant);
}

// The rows held are reordered only while a read of the files would give them again.
TEST_F(ListeTroupeauViande, RowsHeldServeTheSortOnlyWhileTheFilesGiveThem) {
  const int n1 = test::ajouterAnimal(bete("FR2", 5));
  const int n2 = test::ajouterAnimal(bete("FR1", 5));
  test::ajouterPesee(pesee("FR2", 5, "20"));
  const std::string identites = *lireFichier(chemins::Identites);
  const std::string jourLu = jour();
  const auto charger = [&] { return croissance::chargerTroupeau({0, true}, jourLu).tenu(); };
  const std::vector<int> liste = {n2, n1};
  {
    croissance::TroupeauTenu t = charger();
    ASSERT_TRUE(croissance::trierTroupeauTenu(t, liste, 1, true, jourLu));
    EXPECT_EQ(t.lignes->numerosAffiches(), (std::vector<int>{n2, n1}));
    EXPECT_EQ(t.appariement, croissance::Appariement::NumeroSeul) << "checked on the number alone";
    EXPECT_TRUE(croissance::trierTroupeauTenu(t, liste, 1, false, jourLu));
    EXPECT_EQ(t.lignes->numerosAffiches(), (std::vector<int>{n1, n2}));
    EXPECT_FALSE(croissance::trierTroupeauTenu(t, {n1, n1, n2}, 1, true, jourLu)) << "an animal named twice";
    EXPECT_FALSE(croissance::trierTroupeauTenu(t, {n1, n2, 99}, 1, true, jourLu)) << "an animal not held";
    EXPECT_FALSE(croissance::trierTroupeauTenu(t, liste, 1, true, jour(1))) << "another day";
    EXPECT_EQ(t.lignes->numerosAffiches(), (std::vector<int>{n1, n2})) << "refused: nothing changed";
  }
  {
    croissance::TroupeauTenu t = charger();
    test::ecrireEnDehors(chemins::Identites, identites);
    EXPECT_FALSE(croissance::trierTroupeauTenu(t, liste, 1, true, jourLu)) << "a file rewritten by another program";
  }
  {
    croissance::TroupeauTenu t = charger();
    test::ajouterPesee(pesee("@@@2", 5, "21"));
    EXPECT_FALSE(croissance::trierTroupeauTenu(t, liste, 1, true, jourLu)) << "a write of the program";
  }
  {
    croissance::TroupeauTenu t = charger();
    ASSERT_TRUE(croissance::trierTroupeauTenu(t, liste, 1, true, jourLu)) << "a deleted weighing pairs with nothing";
  }
  // FR1, without a weighing of its band, has one of its number (trimmed) under another band.
  test::ajouterPesee(pesee(" FR1 ", 0, "22"));
  croissance::TroupeauTenu t = charger();
  EXPECT_FALSE(croissance::trierTroupeauTenu(t, liste, 1, true, jourLu));
  EXPECT_EQ(t.lignes->numerosAffiches(), (std::vector<int>{n2, n1})) << "refused: nothing changed";
}

// The cells of the rows shown by a set of rows, row after row.
std::vector<QStringList> cellules(const ui::LignesEnregistrements& l) {
  std::vector<QStringList> lignes;
  for (int i = 0; i < l.lignes(); ++i) {
    QStringList t;
    for (const std::string& c : l.textesLigne(i)) t << QString::fromStdString(c);
    lignes.push_back(t);
  }
  return lignes;
}

// A search on the rows held of every animal finds what a read of the files finds: the same rows,
// in the same order, with the same cells; rows of another herd choice, or no longer the files',
// are not searched.
TEST_F(ListeTroupeauViande, ASearchOnRowsHeldFindsWhatAReadOfTheFilesFinds) {
  const auto avec = [&](const std::string& numero, int bande, const std::string& ordre, const std::string& categorie,
                        const std::string& lot, int destination = 0, const std::string& statut = "") {
    test::Animal a = bete(numero, bande);
    a.identite.Ordre = ordre;
    a.identite.Categorie = categorie;
    a.identite.Lot = lot;
    a.identite.Destination = static_cast<std::int16_t>(destination);
    a.identite.Statut = statut;
    a.identite.DateNaissance = jour(-40);
    return test::ajouterAnimal(a);
  };
  avec("FR1000012345", 3, "A", "Moutons", "0001 A");
  avec("FR2000012345", 0, " a ", "Béliers", "0002 B", 0, "S");
  avec(" FR3000012345", 0, "B", " Moutons", "0001 A", 1);
  avec("@@@0000012345", 0, "A", "Moutons", "0001 A");
  avec("FR1000099999", 4, "", "", "");
  avec("123", 0, "A", "Agneaux < 60 jours", "0003 Béliers");
  test::ajouterPesee(pesee("FR1000012345", 8, "24"));
  test::ajouterPesee(pesee("FR1000012345", 3, "20"));
  test::ajouterPesee(pesee("FR1000099999", 4, "30"));
  test::ajouterPesee(pesee("123", 0, "5"));
  const std::string date = jour();
  const auto tenues = [&](ChoixTroupeau choix = {0, true}) { return croissance::chargerTroupeau(choix, date).tenu(); };
  using croissance::CritereTroupeau;
  const std::vector<CritereTroupeau> cas = {
      {croissance::ColIdentification, "12345", {}},     {croissance::ColIdentification, " 12345 ", {}},
      {croissance::ColIdentification, "99999", {}},     {croissance::ColIdentification, "123", {}},
      {croissance::ColIdentification, "00000", {}},     {croissance::ColOrdre, "A", {}},
      {croissance::ColOrdre, "a", {}},                  {croissance::ColOrdre, "", {}},
      {croissance::ColCategorie, "", {"Moutons", "Béliers"}}, {croissance::ColCategorie, "", {}},
      {croissance::ColCategorie, "", {"Agneaux < 60 jours"}}, {croissance::ColLot, "0001 A", {}},
      {croissance::ColLot, "0003 Béliers", {}},         {croissance::ColDate, "", {}}};
  for (const CritereTroupeau& c : cas) {
    SCOPED_TRACE(c.colonne);
    SCOPED_TRACE(c.texte);
    croissance::TroupeauTenu t = tenues();
    const int n = croissance::chercherTroupeauTenu(t, c, date);
    croissance::LignesTroupeau lu = croissance::chercherTroupeau(c, date);
    ASSERT_GE(n, 0) << "the rows held searched";
    ASSERT_EQ(n, lu.lignes());
    if (n == 0) continue;
    EXPECT_EQ(t.lignes->numerosAffiches(), lu.numeros());
    EXPECT_EQ(cellules(*t.lignes), cellules(*lu.source()));
    // A second search on the same rows held, whatever the first one left shown.
    const CritereTroupeau tous{croissance::ColDate, "", {}};
    croissance::LignesTroupeau tousLus = croissance::chercherTroupeau(tous, date);
    ASSERT_EQ(croissance::chercherTroupeauTenu(t, tous, date), tousLus.lignes());
    EXPECT_EQ(cellules(*t.lignes), cellules(*tousLus.source()));
  }
  const CritereTroupeau c{croissance::ColIdentification, "12345", {}};
  for (const ChoixTroupeau choix : {ChoixTroupeau{0, false}, ChoixTroupeau{1, true}, ChoixTroupeau{2, true}}) {
    croissance::TroupeauTenu t = tenues(choix);
    EXPECT_EQ(croissance::chercherTroupeauTenu(t, c, date), -1) << "not every animal held";
  }
  croissance::TroupeauTenu t = tenues();
  EXPECT_EQ(croissance::chercherTroupeauTenu(t, c, jour(1)), -1) << "another day";
  test::ecrireEnDehors(chemins::Identites, *lireFichier(chemins::Identites));
  EXPECT_EQ(croissance::chercherTroupeauTenu(t, c, date), -1) << "a file rewritten by another program";
  t = tenues();
  test::ajouterPesee(pesee("@@@", 0, "1"));
  EXPECT_EQ(croissance::chercherTroupeauTenu(t, c, date), -1) << "a write of the program";
  // The newest weighing of FR1000012345 under another band: the load's rows do not show it.
  test::ajouterPesee(pesee("FR1000012345", 9, "26"));
  t = tenues();
  EXPECT_EQ(croissance::chercherTroupeauTenu(t, c, date), -1);
}

// In the window, with every animal listed: a search, then another on the rows held, then one after
// another program changed a category.
TEST_F(ListeTroupeauViande, SearchesOfTheWholeFlockShowWhatTheFilesGive) {
  const auto avec = [&](const std::string& numero, const std::string& categorie, const std::string& statut = "") {
    test::Animal a = bete(numero);
    a.identite.Categorie = categorie;
    a.identite.Statut = statut;
    return test::ajouterAnimal(a);
  };
  const int m1 = avec("FR1000012345", "Moutons");
  const int b1 = avec("FR2000012345", "Béliers", "S");
  const int m2 = avec("FR3", "Moutons");
  test::ajouterPesee(pesee("FR3", 0, "31"));
  partage::FiltreTroupeau = {0, 1};
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{m2, b1, m1}));
  commande(l, 1, "MenuFlotRecherche");
  test::taper(test::controle<QLineEdit>(l, "TextNb_1"), "12345");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  EXPECT_EQ(numeros(g), (std::vector<int>{b1, m1}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  const auto categorie = [&](const QString& cochee) {
    commande(l, 4, "MenuFlotRecherche");
    auto* liste = test::controle<QListWidget>(l, "ListeRecherches");
    for (int i = 0; i < liste->count(); ++i)
      if (liste->item(i)->text().trimmed() == cochee) liste->item(i)->setCheckState(Qt::Checked);
    ASSERT_TRUE(test::cliquer(l, "CommandChercher_5"));
  };
  categorie("Moutons");
  EXPECT_EQ(numeros(g), (std::vector<int>{m2, m1}));
  EXPECT_EQ(g->texte(1, croissance::ColPoids), "31");
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  // Another program makes FR3 a ram.
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  const std::string avant = *lireFichier(chemins::Identites);
  EnrIdentite i = identites.lire(m2);
  i.Categorie = "Béliers";
  ASSERT_TRUE(identites.ecrire(m2, i));
  const std::string apres = *lireFichier(chemins::Identites);
  test::ecrireEnDehors(chemins::Identites, avant);
  commande(l, 1, "MenuFlotEnsemble");
  test::ecrireEnDehors(chemins::Identites, apres);
  categorie("Moutons");
  EXPECT_EQ(numeros(g), (std::vector<int>{m1}));
}

// A load again keeps the widths of the rows laid as they were and measures what changed since: a
// long text of a weighing, a number, another day's ages.
TEST_F(ListeTroupeauViande, ALoadAgainMeasuresWhatChangedSince) {
  test::Animal a = bete("FR1", 5);
  a.identite.DateNaissance = jour(-2);
  const int n1 = test::ajouterAnimal(a);
  const int n2 = test::ajouterAnimal(bete("FR2", 5));
  EnrViande v = pesee("FR1", 5, "20");
  v.Observation = "Sevrage";
  const int p1 = test::ajouterPesee(v);
  test::ajouterPesee(pesee("FR2", 5, "21"));
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  ASSERT_EQ(numeros(g), (std::vector<int>{n2, n1}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  const auto recharger = [&](int appel = __builtin_LINE()) {
    SCOPED_TRACE(appel);
    commande(l, 1, "MenuFlotEnsemble");
    EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  };
  recharger();
  EXPECT_EQ(g->texte(2, croissance::ColObservation), "Sevrage");

  FichierEnregistrements<EnrViande> pesees(chemins::Viande);
  v = pesees.lire(p1);
  v.Observation = std::string(30, 'W');
  ASSERT_TRUE(pesees.ecrire(p1, v));
  recharger();
  EXPECT_EQ(g->texte(2, croissance::ColObservation), QString(30, 'W'));

  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  EnrIdentite i = identites.lire(n2);
  i.NumNational = "FRWWWWWWWWWWWW";
  ASSERT_TRUE(identites.ecrire(n2, i));
  recharger();
  EXPECT_EQ(g->texte(1, croissance::ColIdentification), "FRWWWWWWWWWWWW");

  const std::string age = g->texte(2, croissance::ColAge).toStdString();
  partage::DateDuJour = QString::fromStdString(jour(700));
  recharger();
  EXPECT_NE(g->texte(2, croissance::ColAge).toStdString(), age);
}

// "Ensemble du Troupeau" again shows the rows of the last full load of the same herd choice while
// a read of the files would give them (after a sort and a search on them too, in the load's order);
// another choice, another program's rewrite, a write of the program or another day read the files.
TEST_F(ListeTroupeauViande, AFullLoadAgainShowsTheRowsHeldWhileTheFilesGiveThem) {
  test::Animal a = bete("FR0000000011", 5);
  a.identite.Categorie = "Moutons";
  a.identite.DateNaissance = jour(-30);
  const int n1 = test::ajouterAnimal(a);
  test::Animal b = bete("FR0000000022", 5);
  b.identite.Categorie = "Béliers";
  const int n2 = test::ajouterAnimal(b);
  test::Animal c = bete("FR0000000033");
  c.identite.Statut = "S";
  const int n3 = test::ajouterAnimal(c);
  test::ajouterPesee(pesee("FR0000000011", 5, "20"));
  test::ajouterPesee(pesee("FR0000000022", 5, "21"));
  partage::FiltreTroupeau = {0, 1};
  Viande_ListeTroupeau* l = elevage(ouvrir());
  ui::Grille* g = l->grille();
  const auto lignes = [&] {
    std::vector<QStringList> r;
    for (int i = 1; i < g->lignes(); ++i) r.push_back(ligne(g, i));
    return r;
  };
  const auto ensemble = [&](int appel = __builtin_LINE()) {
    SCOPED_TRACE(appel);
    commande(l, 1, "MenuFlotEnsemble");
    EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  };
  ASSERT_EQ(numeros(g), (std::vector<int>{n3, n2, n1}));
  const std::vector<QStringList> lues = lignes();
  ASSERT_EQ(lues[2][croissance::ColPoids], "20");
  const ui::SourceLignes* tenues = g->modele().source();
  ASSERT_NE(tenues, nullptr);

  ensemble();
  EXPECT_EQ(g->modele().source(), tenues) << "the rows held shown again";
  EXPECT_EQ(lignes(), lues);
  commande(l, 1, "MenuFlotTriPlus");
  ASSERT_EQ(numeros(g), (std::vector<int>{n1, n2, n3}));
  ensemble();
  EXPECT_EQ(g->modele().source(), tenues);
  EXPECT_EQ(numeros(g), (std::vector<int>{n3, n2, n1})) << "the load's order";
  EXPECT_EQ(lignes(), lues);
  commande(l, 1, "MenuFlotRecherche");
  test::taper(test::controle<QLineEdit>(l, "TextNb_1"), "00022");
  ASSERT_TRUE(test::cliquer(l, "CommandChercher_1"));
  ASSERT_EQ(numeros(g), (std::vector<int>{n2}));
  ensemble();
  EXPECT_EQ(g->modele().source(), tenues);
  EXPECT_EQ(lignes(), lues);

  // Another herd choice: read again; then that choice's rows held.
  partage::FiltreTroupeau = {0, 0};
  ensemble();
  EXPECT_EQ(numeros(g), (std::vector<int>{n2, n1}));
  const ui::SourceLignes* presents = g->modele().source();
  ensemble();
  EXPECT_EQ(g->modele().source(), presents);
  partage::FiltreTroupeau = {0, 1};
  ensemble();
  EXPECT_EQ(lignes(), lues);

  // Another program makes the first animal a ram: the list loaded between its two writes shows the second.
  FichierEnregistrements<EnrIdentite> identites(chemins::Identites);
  const std::string avant = *lireFichier(chemins::Identites);
  EnrIdentite i = identites.lire(n1);
  i.Categorie = "Béliers";
  ASSERT_TRUE(identites.ecrire(n1, i));
  const std::string apres = *lireFichier(chemins::Identites);
  test::ecrireEnDehors(chemins::Identites, avant);
  ensemble();
  EXPECT_EQ(g->texte(3, croissance::ColCategorie), "Moutons");
  test::ecrireEnDehors(chemins::Identites, apres);
  ensemble();
  EXPECT_EQ(g->texte(3, croissance::ColCategorie), "Béliers");

  // A weighing the program writes.
  test::ajouterPesee(pesee("FR0000000011", 5, "23"));
  ensemble();
  EXPECT_EQ(g->texte(3, croissance::ColPoids), "23");

  // Another day: the ages counted from it.
  partage::DateDuJour = QString::fromStdString(jour(400));
  ensemble();
  EXPECT_EQ(g->texte(3, croissance::ColAge).toStdString(), ageAnimal(jour(-30), jour(400)));
}

// --- The column chooser --------------------------------------------------------------------------------------

class ChoixColonnesViande : public ListeTroupeauViande {
 protected:
  Viande_Parametres* affichage(Viande* f) {
    EXPECT_TRUE(test::cliquer(f, "MenuAffichage"));
    auto* p = qobject_cast<Viande_Parametres*>(ui::fenetre(croissance::kParametres));
    EXPECT_NE(p, nullptr);
    return p;
  }
  static QColor label0(Viande* f) { return test::controle<QLabel>(f, "Label0")->palette().color(QPalette::Window); }
};

TEST_F(ChoixColonnesViande, UntickingALeadingBoxUnticksTheOneAfterIt) {
  Viande_Parametres* p = affichage(ouvrir());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), "Paramètres d'affichage - Croissance");
  for (auto [tete, suivante] : {std::pair{10, 11}, {12, 13}, {14, 15}, {17, 18}}) {
    QCheckBox* t = p->check(tete);
    QCheckBox* s = p->check(suivante);
    ASSERT_TRUE(t->isChecked() && s->isChecked());
    t->click();
    EXPECT_FALSE(t->isChecked());
    EXPECT_FALSE(s->isChecked()) << tete;
    t->click();
    EXPECT_TRUE(t->isChecked());
    EXPECT_FALSE(s->isChecked()) << "ticking never ticks another";
    s->click();
    s->click();
    EXPECT_FALSE(s->isChecked());
    EXPECT_TRUE(t->isChecked()) << "a following box alone leaves its leading box";
    s->click();
  }
  // The other boxes take nothing with them.
  p->check(4)->click();
  EXPECT_TRUE(p->check(5)->isChecked());
  p->check(16)->click();
  EXPECT_TRUE(p->check(17)->isChecked());
}

TEST_F(ChoixColonnesViande, OkWritesTheFileAndLaysOutTheWeighingsGrid) {
  Viande* f = ouvrir();
  ui::Grille* g1 = f->grille1();
  ui::Grille* g2 = f->grille2();
  Viande_Parametres* p = affichage(f);
  // Captions, greyed and hidden boxes.
  for (int i = 1; i <= 18; ++i)
    EXPECT_EQ(p->check(i)->text(), QString::fromUtf8(croissance::legendesParametresViande()[static_cast<std::size_t>(i)]));
  EXPECT_EQ(p->check(8)->text(), "Poids naissance");
  EXPECT_FALSE(p->check(1)->isEnabled());
  EXPECT_FALSE(p->check(5)->isEnabled());
  EXPECT_TRUE(p->check(4)->isEnabled());
  EXPECT_TRUE(p->check(2)->isHidden());
  EXPECT_TRUE(p->check(3)->isHidden());
  EXPECT_FALSE(p->check(6)->isHidden());
  auto* cadre = test::controle(p, "FrameIdent");
  EXPECT_FALSE(cadre->rect().intersects(p->check(6)->geometry())) << "Grp out of sight";
  for (int i : {1, 4, 9, 10, 18}) EXPECT_TRUE(cadre->rect().contains(p->check(i)->geometry())) << i;
  EXPECT_GE(p->check(8)->width(), p->check(8)->sizeHint().width()) << "no caption cut";

  p->check(14)->click();  // "Aptitude", and "Niveau" with it
  const int largeur2 = g2->largeurColonne(14);
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  test::traiterEvenements();
  EXPECT_EQ(test::octets(chemins::ViandeParametres), "1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,1,1,1\r\n");
  EXPECT_FALSE(ui::estChargee(croissance::kParametres));
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g1->largeurColonne(c), c == 14 || c == 15 ? 0 : kLargeursCompletes[c]) << c;
  EXPECT_EQ(label0(f), ui::kRougeClair);
  EXPECT_TRUE(f->signaleColonnesMasquees());
  EXPECT_EQ(g2->largeurColonne(14), largeur2) << "Grid2 is not touched";

  // Opened again: the boxes as saved; everything ticked writes eighteen 1s and turns the label green.
  p = affichage(f);
  EXPECT_FALSE(p->check(14)->isChecked());
  EXPECT_FALSE(p->check(15)->isChecked());
  p->check(14)->click();
  p->check(15)->click();
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(test::octets(chemins::ViandeParametres), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  EXPECT_EQ(label0(f), ui::kVertClair);
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g1->largeurColonne(c), kLargeursCompletes[c]) << c;
}

TEST_F(ChoixColonnesViande, TheBoxesThatCannotChangeWriteBackWhatWasRead) {
  ecrireParametres({0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Viande_Parametres* p = affichage(ouvrir());
  for (int i : {1, 2, 3, 5, 6}) EXPECT_FALSE(p->check(i)->isChecked()) << i;
  p->check(6)->click();  // "Grp" can still be changed, by Tab and Space
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(test::octets(chemins::ViandeParametres), "0,0,0,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
}

TEST_F(ChoixColonnesViande, AMissingOrShortFileTicksTheBoxesItLacks) {
  ASSERT_TRUE(std::filesystem::remove(chemin(chemins::ViandeParametres)));
  Viande* f = ouvrir();
  Viande_Parametres* p = affichage(f);
  for (int i = 1; i <= 18; ++i) EXPECT_TRUE(p->check(i)->isChecked()) << i;
  ui::decharger(croissance::kParametres);
  ecrireParametres({1, 0, 1, 2});
  p = affichage(f);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(p->check(i)->isChecked(), i != 2) << i;
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(test::octets(chemins::ViandeParametres), "1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
}

TEST_F(ChoixColonnesViande, TheCloseBoxSavesNothing) {
  Viande* f = ouvrir();
  const std::string avant = test::octets(chemins::ViandeParametres);
  Viande_Parametres* p = affichage(f);
  p->check(10)->click();
  p->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(croissance::kParametres));
  EXPECT_EQ(test::octets(chemins::ViandeParametres), avant);
  EXPECT_EQ(label0(f), ui::kVertClair);
  EXPECT_EQ(f->grille1()->largeurColonne(10), 700);
}

TEST_F(ChoixColonnesViande, AFileThatCannotBeWrittenIsSaidAndChangesNothing) {
  Viande* f = ouvrir();
  ui::Grille* g1 = f->grille1();
  const std::string avant = test::octets(chemins::ViandeParametres);
  std::vector<int> largeurs;
  for (int c = 0; c < 20; ++c) largeurs.push_back(g1->largeurColonne(c));
  Viande_Parametres* p = affichage(f);
  p->check(12)->click();
  essai::echouerALEcriture(1);
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal.back().texte.contains("ViandeParamètres.fic")) << messages().journal.back().texte.toStdString();
  EXPECT_TRUE(ui::estChargee(croissance::kParametres)) << "the chooser stays open";
  EXPECT_FALSE(p->check(12)->isChecked());
  EXPECT_EQ(test::octets(chemins::ViandeParametres), avant);
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g1->largeurColonne(c), largeurs[static_cast<std::size_t>(c)]) << c;
  EXPECT_EQ(label0(f), ui::kVertClair);

  // Clicked again once the disk takes it: saved.
  ASSERT_TRUE(test::cliquer(p, "Command1"));
  EXPECT_EQ(test::octets(chemins::ViandeParametres), "1,1,1,1,1,1,1,1,1,1,1,0,0,1,1,1,1,1\r\n");
  EXPECT_EQ(label0(f), ui::kRougeClair);
}

// --- "Détails" ----------------------------------------------------------------------------------------------

TEST_F(ListeTroupeauViande, DetailsLaysOutThePickList) {
  test::ajouterAnimal(bete("FR1"));
  std::vector<int> valeurs(18, 1);
  valeurs[6] = 0;  // "Lot"
  ecrireParametres(valeurs);
  Viande* f = ouvrir();
  ASSERT_FALSE(ui::estChargee(croissance::kListeTroupeau));
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  auto* l = qobject_cast<Viande_ListeTroupeau*>(ui::fenetre(croissance::kListeTroupeau));
  ASSERT_NE(l, nullptr) << "loaded to reach its grid";
  EXPECT_FALSE(l->isVisible());
  ui::Grille* g = l->grille();
  EXPECT_EQ(g->lignes(), 2) << "filled by its loading";
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->largeurColonne(c), c == 7 ? 0 : kLargeursListe[c]) << c;
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->largeurColonne(c), kLargeursCompletes[c]) << c;
  // "Elevage" shows the list as it is.
  ASSERT_EQ(elevage(f), l);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(g->largeurColonne(2), 500);
}

}  // namespace
}  // namespace korvel
